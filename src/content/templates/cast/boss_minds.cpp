/*
 * Gives a boss that is already built its AI, its attacks and the objects that picture them.
 * Walkers and the dragon share two templates: one fills in the special attack and its warning, the
 * other adds the blows, whose shorter reach then helps decide how near each monster is fought. The
 * mech uses neither and takes its ranges and rates straight from its record. All of them lean on
 * what `BuildEnemy` has put on the root, such as the collider, the animator and the sounds, so it
 * has to run first.
 */
#include "content/templates/cast/boss_minds.h"

#include "battle/actors/looks/follow_through.h"
#include "battle/enemies/bosses/beam_boss_ai.h"
#include "battle/enemies/bosses/bramok_boss_ai.h"
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/enemies/bosses/marrowmaw_boss_ai.h"
#include "battle/enemies/bosses/mecha_boss_ai.h"
#include "battle/layers.h"
#include "battle/modes/helpers/enable_disable.h"
#include "battle/modes/helpers/random_vfx.h"
#include "battle/specials/line_effects.h"
#include "content/templates/cast/boss_looks.h"
#include "content/templates/cast/enemy.h"
#include "content/templates/cast/missiles.h"
#include "content/templates/effects.h"
#include "content/templates/props.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace brumax {
namespace {

constexpr LayerMask kWalls = LayerMask::Of({layers::kWall});
constexpr float kMeterSize = 20;
constexpr float kSlamHeight = 1.5f;
// A monster that stands this near a boss's root is inside the distance it gets knocked back to.
constexpr float kCrowding = 2, kShoveMultiplier = 0.25f;
constexpr float kPullDistance = 7;

AudioClip BattleMusic() { return AudioClip("music/boss_loop"); }

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

void AddSwitches(GameObject& root, GameObject& picture, GameObject& warning) {
  root.AddComponent<EnableDisable>().objectToChange = {picture, warning};
}

// Attacks 0 and 1 are the blows of the two clips, and 2 shoves away a monster that stands inside
// the boss. Returns the reach of the shorter blow.
template <typename AI>
float AddBlows(Boss& boss, AI& ai, const Figure& figure, const DataNode& record) {
  float reach = INFINITY;
  for (int i = 0; i < 2; ++i) {
    const Rect area = BlowArea(figure, fmt::format("attack{}", i + 1));
    boss.attackHandlers.emplace_back(
        AddBlow(boss.gameObject, area, layers::kEnemyTargets, record["blows"].At(i).As<float>()));
    // The figure faces left, so reach is the negated left edge: areas that start at -3 and -4.2
    // give 3.
    reach = std::min(reach, -area.min.x);
  }
  // Left out of `reach`, or its 2 units could draw the boss in closer than its real blows need.
  AreaAttack& shove = AddBlow(boss.gameObject, {{-kCrowding, 0}, {0, figure.Body().max.y}},
                              layers::kEnemyTargets, kShoveMultiplier);
  shove.OnAttackSuccessful.Add(&ai, [&ai](IHealth&) { ai.KnockBackPlayer(); });
  boss.attackHandlers.emplace_back(shove);
  return reach;
}

// The settings that the walkers and the dragon share. `area` is that of the special attack.
template <typename AI>
void SetUpMind(AI& ai, const Figure& figure, const DataNode& record, int damage, const Rect& area,
               GameObject& picture) {
  GameObject& root = ai.gameObject;
  ai.koParticle = AddStars(root, figure);
  ai.attackMask = layers::kEnemyTargets;
  ai.damage = damage;
  ai.attackSpeed = record.Get<float>("attackPause");
  ai.deativateDuration = record.Get<float>("stunSeconds");
  ai.maxHit = kMostTargets;
  ai.beamCollider = AddQueryArea(root, area);
  ai.battleMusic = BattleMusic();
  // The warning lies along the ground, from the far end of the special attack's area back to the
  // root.
  AddSwitches(root, Hidden(picture), AddDangerStrip(root, {{area.min.x, -0.7f}, {0, 0.7f}}));
}

BaseBossAI& AddBeamAI(GameObject& root, BossType type) {
  if (type == BossType::MechaZorvath) return root.AddComponent<MechaZorvathBossAI>();
  if (type == BossType::VoidHydra) return root.AddComponent<VoidHydraBossAI>();
  return root.AddComponent<ZorvathBossAI>();
}

// Adds the AI that suits the type, makes the picture of its special attack, and leaves the shared
// settings to `SetUpMind`. `muzzle` is read from the clip once, so the areas built on it stay
// fixed relative to the root.
BaseBossAI& AddSpecialAI(Boss& boss, const Figure& figure, const DataNode& record, int damage) {
  GameObject& root = boss.gameObject;
  const DataNode special = record["special"];
  const Vec2 muzzle = figure.MuzzleAt("special", "specialOn");

  if (boss.Is(BossType::Bramok)) {
    auto& ai = root.AddComponent<BramokBossAI>();
    ParticleSystem& wave = AddEffect(root, special.Get<std::string>("effect"), {muzzle.x, 0});
    wave.transform.SetLocalScale({-1, 1, 1});
    // `AddAnimator` has already stored the step and landing dust here, so the wave becomes entry
    // 2.
    root.GetComponent<RandomVfx>()->particleVfxs.push_back({wave});
    const Rect area{{muzzle.x - kGroundWaveLength, 0}, {0, kSlamHeight}};
    // The wave is a particle effect and needs no switching. An empty object takes place 0, so that
    // the warning keeps number 1.
    SetUpMind(ai, figure, record, damage, area, root.AddChild("No picture"));
    return ai;
  }
  if (boss.Is(BossType::Marrowmaw)) {
    auto& ai = root.AddComponent<MarrowmawBossAI>();
    const Clip& clip = figure.renderer.rig.GetClip("special");
    ai.lineRenderer = AddTongueLine(root, muzzle);
    ai.longestLenght = {-special.Get<float>("length"), 0, 0};
    // Half the time between the marks: 0.6 and 1.4 give 0.4, so two runs of it fill the span.
    ai.animationDuration = (clip.MarkTime("specialOff") - clip.MarkTime("specialOn")) / 2;
    ai.pullPosition = root.AddChild("Pull", {-kPullDistance, 0}).transform;
    ai.specialEffect = AddEffect(root, "pull", {-kPullDistance, kTargetHeight});
    SetUpMind(ai, figure, record, damage, BeamArea(muzzle, special), ai.lineRenderer->gameObject);
    return ai;
  }
  // Only Zorvath reaches the last return of `AddBeamAI`: the mech and the dragon never come here,
  // and the types above have returned.
  BaseBossAI& ai = AddBeamAI(root, boss.Data().boss);
  SetUpMind(ai, figure, record, damage, BeamArea(muzzle, special),
            AddBossBeam(root, figure, special));
  return ai;
}

GameObject& AddMechLightning(GameObject& root, const Figure& figure, const Rect& area) {
  GameObject& coil = figure.Follow(root, "coil").AddChild("Lightning");
  coil.AddComponent<KeepUnmirrored>();
  // Shares of the zap area's far edge and height. An area that reaches to -5 and up to 4 gets ends
  // at (-5, 0.4), (-4.75, 2), (-4, 3.6) and (-3, 0). The ends hang on the root while the bolts
  // hang on the coil, so hiding the coil hides all four bolts.
  for (const Vec2& share : {Vec2(1, 0.1f), Vec2(0.95f, 0.5f), Vec2(0.8f, 0.9f), Vec2(0.6f, 0)}) {
    auto& bolt = AddElectricLine(coil).gameObject.AddComponent<GunnerLightning>();
    bolt.end = root.AddChild("Bolt end", Vec2(area.min.x, area.max.y) * share).transform;
    bolt.updateInterval = 0.05f;
  }
  return Hidden(coil);
}

}  // namespace

Component& AddWalkerMind(Boss& boss, const Figure& figure, const DataNode& record, int damage) {
  BaseBossAI& ai = AddSpecialAI(boss, figure, record, damage);
  // Half the collider, not half the figure, because the collider includes the snout. A body 3 wide
  // with a snout of 0.5 has a box 4 wide, and so a front of 2.
  const float front = boss.gameObject.GetComponent<BoxCollider>()->size.x / 2;
  // With a reach of 3, a front of 2, and a monster of half width 0.5 and reach 2, the range is
  // min(0.5 + 3, 2 + 2) - 0.4 = 3.1.
  SetAttackRanges(ai, AttackRanges(AddBlows(boss, ai, figure, record), front, Measure::AlongX));
  ai.runSpeed = figure.SpeedOf("Walk");
  ai.wallLayer = kWalls;
  ai.checkDistance = 0.5f;
  ai.fowardWallCheck = boss.gameObject.AddChild("Wall check", {-front, kTargetHeight}).transform;
  ai.specialAttakMaxValue = kMeterSize;
  // The meter's rates come from how long it should take to fill: 10 seconds give 2 a second, and 5
  // blows give 4 a blow. Both record values are divisors, so neither may be 0.
  ai.specialAttackIncPerSec = kMeterSize / record["special"].Get<float>("afterSeconds");
  ai.specialAttackIncPerAttack = kMeterSize / record["special"].Get<float>("afterBlows");
  return ai;
}

// An infinite front drops the monster's reach out of the minimum in `AttackRanges`. The result is
// then lengthened to a hypotenuse with `kTargetHeight`, to match a distance that is measured in
// the plane.
DragonBossAI& AddDragonMind(Boss& boss, const Figure& figure, const DataNode& record, int damage) {
  GameObject& root = boss.gameObject;
  const DataNode special = record["special"];
  auto& ai = root.AddComponent<DragonBossAI>();
  SetUpMind(ai, figure, record, damage, BeamArea(figure.MuzzleAt("breath", "specialOn"), special),
            AddBossBeam(root, figure, special));
  // It doesn't come to the monster, so only its own reach counts.
  SetAttackRanges(ai,
                  AttackRanges(AddBlows(boss, ai, figure, record), INFINITY, Measure::InThePlane));
  ai.specialDuration = 0.3f;
  ai.fireSpawnPoint = root.AddChild("Sky", {0, kFireballHeight}).transform;
  ai.warningSpawnPoint = root.transform;
  ai.normalDistanceBetweenFire = record["fireSpacing"].Get<float>("normal");
  ai.largeDistanceBetweenFire = record["fireSpacing"].Get<float>("large");
  ai.fireBallPrefab = FireballTemplate(damage);
  ai.warningLightPrefab = FireWarningTemplate();

  // Replaces the falling body that `BuildEnemy` made, so neither gravity nor a push moves the
  // dragon.
  root.GetComponent<RigidBody>()->bodyType = BodyType::Kinematic;
  AddProp(root, Prop::Lair, {figure.Box("body").Center().x, 0});
  // It never turns round, so nobody may get behind it.
  GameObject& bulk = root.AddChild("Bulk");
  bulk.layer = layers::kWall;
  bulk.AddComponent<BoxCollider>().SetBox({{0, 0}, {1, 2 * kFireballHeight}});
  // The wall goes when the dragon dies, and comes back when it spawns again, or a reused dragon
  // would no longer bar the way.
  boss.OnEnemyKilled.Add([&bulk](EnemyBase&, DamageInfo) { bulk.SetActive(false); });
  boss.OnSpawned.Add([&bulk] { bulk.SetActive(true); });
  return ai;
}

Component& AddMechMind(Boss& boss, const Figure& figure, const DataNode& record, int damage) {
  GameObject& root = boss.gameObject;
  const Rect body = figure.Body(), zap = BlowArea(figure, "lightning");
  auto& ai = root.AddComponent<MechaBossAI>();
  ai.damage = damage;
  ai.normalSpeed = ai.runSpeed = figure.SpeedOf("Walk");
  ai.wallLayer = kWalls;
  // Counted from the root, so it looks 1.5 beyond the body's edge: a body 3 wide gives 3.
  ai.checkDistance = body.max.x + 1.5f;
  ai.attackRange = record.Get<float>("attackRange");
  ai.stopChaseDistance = record.Get<float>("stopChaseDistance");
  ai.attackRate = record.Get<float>("attackRate");
  ai.eletricRate = record.Get<float>("lightningRate");
  ai.deativateDuration = record.Get<float>("stunSeconds");
  ai.koParticle = AddStars(root, figure);

  // Each pair holds a minimum and a maximum, in that order.
  const Vec2 up = record.Get<Vec2>("shieldUp"), down = record.Get<Vec2>("shieldDown");
  ai.invisibleMinDuration = up.x;
  ai.invisibleMaxDuration = up.y;
  ai.invisibleMinInterval = down.x;
  ai.invisibleMaxInterval = down.y;
  GameObject& shield = root.AddChild("Shield", body.Center());
  shield.transform.SetLocalScale(Vec3(1.35f));
  AddProp(shield, Prop::MechShield).SortAt(SortingLayer::Effects);
  auto& hum = shield.AddComponent<AudioSource>();
  hum.clip = AudioClip("sound/shield");
  hum.playOnEnable = true;
  // The hum plays on enable, so it starts whenever the shield is switched on.
  ai.shield = Hidden(shield);

  GameObject& mount = figure.Follow(root, "muzzle").AddChild("Mount");
  mount.AddComponent<KeepUnmirrored>();
  ai.beamLaser = mount.AddChild("Emitter");
  // One step past the order that the figure takes while it strikes, so the two never tie.
  AddProp(*ai.beamLaser, Prop::MechEmitter).SortAt(SortingLayer::Figures, kStrikingBossOrder + 1);
  // Runs from 1.4 in front of the emitter out to the attack range, which therefore has to be set
  // before this line and be more than 1.4.
  ai.beamEffect = AddDangerStrip(*ai.beamLaser, {{-ai.attackRange, -0.2f}, {-1.4f, 0.2f}});
  ai.laserTrackingSpeed = record.Get<float>("trackingSpeed");
  ai.projectilePrefab = LaserTemplate();
  // A force that acts for one physics step changes the speed of a unit mass by force times step,
  // so dividing by the step turns the record's speed into that force. With a step of 0.02, a speed
  // of 15 would become 750.
  ai.projectileForce = record.Get<float>("laserSpeed") / Time::kFixedDelta;

  ai.eletric = AddMechLightning(root, figure, zap);
  ai.attackMask = layers::kEnemyTargets;
  ai.maxHit = kMostTargets;
  ai.beamCollider = AddQueryArea(root, zap);
  AddSwitches(root, *ai.eletric, *ai.beamEffect);
  // Appended after the lightning and the aiming strip, so it is number 2 and they keep 0 and 1.
  root.GetComponent<EnableDisable>()->objectToChange.emplace_back(mount);

  ai.grenadeSpawnPoint = figure.Follow(root, "launcher").transform;
  ai.grenadeLaunchVelocity = record.Get<Vec2>("grenadeVelocity") / Time::kFixedDelta;
  ai.grenadePrefab = GrenadeTemplate();

  // The source that `AddSounds` put on the root, so these clips share it with the boss's steps and
  // roars.
  ai.audioSource = root.GetComponent<AudioSource>();
  ai.activateSound = AudioClip("sound/mech_on");
  ai.deactiveSound = AudioClip("sound/mech_off");
  ai.deathSound = AudioClip("sound/mech_death");
  ai.battleMusic = BattleMusic();
  return ai;
}

}  // namespace brumax
