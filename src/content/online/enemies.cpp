/*
 * Builds the minions and bosses of an online match from its data entries. MinionPrefab and
 * BossPrefab each pair a template with the type of the enemy component that its builder adds. Both
 * builders go through SetUpEnemy, which adds the network views and the kinematic body and works
 * out at what range to attack each kind of avatar. A minion has its figure on its root, while a
 * boss has it on a child model, with a special attack and bars on the screen besides. Enemies face
 * left, so their reach and their attacks lie along negative x.
 */
#include "battle/common/ai_utility.h"
#include "battle/common/random_audio_player.h"
#include "battle/layers.h"
#include "battle/modes/helpers/enable_disable.h"
#include "content/hud/fighter_bars.h"
#include "content/online/match_cast.h"
#include "content/online/match_hud.h"
#include "content/templates/cast/boss_looks.h"
#include "content/templates/cast/enemy.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/effects.h"
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/rooms/views/transform_sync.h"
#include "multiplayer/actors/enemies/mp_boss_event.h"
#include "multiplayer/actors/enemies/mp_enemy_ai.h"
#include "profile/roster/character_so.h"

namespace brumax {
namespace {

constexpr float kPullDistance = 6;
// A circle reaches less far at an avatar's feet or head than at its middle.
constexpr float kRoundness = 0.2f;

// Has minions stop at different distances, so that a crowd isn't drawn as one. It goes by the
// view's id, because both clients must agree on whether a minion has arrived.
class Stagger : public Component {
  // Works on the ranges that SetUpEnemy has stored, so it must run after that.
  void OnCreate() override {
    constexpr int kPlaces = 5;
    constexpr float kSpacing = 0.35f;
    // There are five places, 0 to 1.4 nearer in steps of 0.35. Id 7 gives 7 % 5 = 2, so 0.7
    // nearer, and id 5 gives no change.
    const float nearer = kSpacing * float(gameObject.GetComponent<NetworkView>()->Id() % kPlaces);
    auto& minion = *gameObject.GetComponent<MP_EnemyAI>();
    // Going through pointers changes the minion's own fields. All three get the same shift, so the
    // differences between avatars remain.
    for (float* range : {&minion.BramokRange, &minion.ZorvathRange, &minion.MechaZorvathRange}) {
      *range -= nearer;
    }
  }
};

// Its body is kinematic: the master's state places the other copy, and a corpse has no collider.
void SetUpEnemy(MP_EnemyBase& enemy, const Figure& figure, const DataNode& entry, float reach) {
  // `reach` is how far in front of its own origin the enemy's blow gets. The enemy's component
  // must already be on the root.
  GameObject& root = enemy.gameObject;
  root.AddComponent<NetworkView>();
  root.AddComponent<TransformSync>();
  AddFighterBody(root, figure.Body()).bodyType = BodyType::Kinematic;
  AddEffect(root, "spawn", {}, figure.Body().max.y / 4).playOnEnable = true;

  enemy.enemyData.health = entry.Get<float>("health");
  enemy.enemyData.damage = entry.Get<int>("damage");
  enemy.attackMask = layers::kEnemyTargets;
  // A reach of 3 goes in as 2.8. Types without a field here are passed over.
  for (const auto& [type, range] :
       AttackRanges(reach - kRoundness, figure.Body().max.x, Measure::InThePlane)) {
    if (type == CharacterType::Bramok) enemy.BramokRange = range;
    if (type == CharacterType::Zorvath) enemy.ZorvathRange = range;
    if (type == CharacterType::MechaZorvath) enemy.MechaZorvathRange = range;
  }
  // A range once taken from another avatar stays in use against MechaZorvath.
  enemy.BramokRange = std::min(enemy.BramokRange, enemy.MechaZorvathRange);
  // With 3.0 for MechaZorvath, a range of 3.4 comes down to 3.0, while one of 2.8 stays.
  enemy.ZorvathRange = std::min(enemy.ZorvathRange, enemy.MechaZorvathRange);
}

// OnDie is included so that the blow that kills is shown like the others.
void OnEveryBlow(MP_EnemyBase& enemy, const std::function<void(HealthSystem&)>& show) {
  enemy.healthSystem.OnHit.Add(show);
  enemy.healthSystem.OnDie.Add(show);
}

void BuildMinion(GameObject& root, const DataNode& entry) {
  const auto id = entry.Get<std::string>("id");
  const DataNode record = DataNode::Load("data/grunts.json")[id];
  const Figure figure = AddFigure(root, record, kGruntOrder);
  TakeLane(figure, record);
  AddAnimator(root, figure, record, root, entry.Get<std::string>("graph"));

  auto& minion = root.AddComponent<MP_EnemyAI>();
  const BlowCircle blow = CircleOfBlow(figure, "attack");
  // The grunt's general data has to come first: SetUpEnemy then replaces its health and damage
  // with the match's. The other way round, the match's numbers would be lost. The assignment makes
  // a copy, so the data read stays as it was.
  minion.enemyData = *ReadGruntData(id);
  // The centre of the blow has a negative x, so subtracting it adds to the reach: a centre at -1.5
  // with a radius of 1 reaches 2.5.
  SetUpEnemy(minion, figure, entry, blow.radius - blow.center.x);
  minion.normalSpeed = minion.runSpeed = figure.SpeedOf("Walk");
  minion.startAttackRate = 0.3f;
  minion.attackRate = minion.enemyData.attackRate;
  minion.attackOffset = blow.center;
  minion.damageRange = blow.radius;
  root.AddComponent<Stagger>();

  ParticleSystem& sparks = AddSparks(root, figure.Body(), record);
  // `figure` and the number's template are captured by value because they are locals here; the
  // root and the sparks belong to the enemy and can be referred to.
  OnEveryBlow(minion, [&root, &sparks, figure, number = DamageNumberTemplate()](HealthSystem& hit) {
    FlashHit(figure.renderer);
    sparks.Play();
    // Rounding up keeps a small hit from showing as 0: 0.2 shows as 1, and 12.3 as 13.
    AIUtility::ShowDamagePop(root.transform, number, {0, figure.Body().max.y + 0.5f, 0},
                             kDamageNumberScatter / 2.f, std::ceil(hit.GetAmount()));
  });
}

void ShowBars(MP_Boss& boss, GameObject& readouts, const std::string& name) {
  // The lambda refers to this function's parameters, so it has to run before ShowBars returns.
  boss.enemyUI = AddWidgetOf(boss.gameObject, readouts, [&](GameObject& widget) {
    const BossBars bars = AddBossBars(widget, {-10, 14});
    boss.specialAttackBar = bars.special;
    boss.healthBar = TrailingFill(bars.healthSlot, Theme::kViolet).Fill();
    bars.name->text = name;
  });
}

// Reads boss.enemyBody, so BuildBoss must have set that first. The area that hurts is on the root,
// while the pictures are on the model.
void AddBossSpecial(MP_Boss& boss, const Figure& figure, const DataNode& entry,
                    const DataNode& special) {
  GameObject& model = *boss.enemyBody;
  const Vec2 muzzle = figure.MuzzleAt("special", "specialOn");
  const Rect area = BeamArea(muzzle, special);
  boss.beamCollider = AddQueryArea(boss.gameObject, area);
  boss.specialAttackDuration = entry.Get<float>("chargeSeconds");

  Ref<GameObject> picture;
  if (entry.Get<std::string>("special") == "tongue") {
    const Clip& clip = figure.renderer.rig.GetClip("special");
    boss.lineRenderer = AddTongueLine(model, muzzle);
    boss.longestLenght = {-special.Get<float>("length"), 0, 0};
    // Half the time between the two marks, so that two runs of the animation fill it: marks at 0.4
    // and 1.2 s give 0.4 s.
    boss.animationDuration = (clip.MarkTime("specialOff") - clip.MarkTime("specialOn")) / 2;
    // The pull's end and its effect share one distance in front of the boss, so the effect appears
    // where the victim is drawn to.
    boss.pullPosition = model.AddChild("Pull", {-kPullDistance, 0}).transform;
    boss.specialEffect = AddEffect(model, "pull", {-kPullDistance, kTargetHeight});
    picture = boss.lineRenderer->gameObject;
  } else {
    picture = AddBossBeam(model, figure, special);
  }
  // Either branch has set `picture` by now, so this hides the tongue or the beam alike.
  picture->SetActive(false);
  // The picture is the first of the three for either kind of special. The strip runs along the
  // ground from the far end of the struck area to the boss, so it marks the same length that the
  // attack covers.
  model.AddComponent<EnableDisable>().objectToChange = {
      picture, AddDangerStrip(model, {{area.min.x, -0.7f}, {0, 0.7f}}), AddStars(model, figure)};
}

void BuildBoss(GameObject& root, const DataNode& entry, GameObject& readouts) {
  const DataNode record = DataNode::Load("data/bosses.json")[entry.Get<std::string>("id")];
  GameObject& model = root.AddChild("Model");
  const Figure figure = AddFigure(model, record, kBossOrder);
  const Rect body = figure.Body();
  auto& boss = root.AddComponent<MP_Boss>();
  boss.enemyBody = model;
  boss.animator = AddAnimator(model, figure, record, root, entry.Get<std::string>("graph"));
  boss.randomAudioPlayer = model.GetComponent<RandomAudioPlayer>();
  model.AddComponent<MP_BossEvent>();

  const BlowCircle first = CircleOfBlow(figure, "attack1"),
                   second = CircleOfBlow(figure, "attack2");
  // These two are only positions; their radii go to the boss as melee1Range and melee2Range.
  boss.melee1Zone = root.AddChild("Blow", first.center).transform;
  boss.melee2Zone = root.AddChild("Blow", second.center).transform;
  boss.melee1Range = first.radius;
  boss.melee2Range = second.radius;
  // The shorter reach of the two counts, so that either blow can land from where the boss stops.
  // Reaches of 4 and 3.2 give 3.2, which SetUpEnemy lowers to 3.0.
  SetUpEnemy(boss, figure, entry,
             std::min(first.radius - first.center.x, second.radius - second.center.x));
  boss.moveSpeed = figure.SpeedOf("Walk");
  boss.attackSpeed = 0.7f;
  boss.stunDuration = entry.Get<float>("stunSeconds");
  boss.wallLayer = LayerMask::Of({layers::kWall});
  boss.checkDistance = 0.5f;
  // The left edge of the body is its front.
  boss.fowardWallCheck = root.AddChild("Wall check", {body.min.x, kTargetHeight}).transform;

  boss.hitParticle = AddSparks(root, body, record);
  boss.DamgePopUp = DamageNumberTemplate();
  boss.offset = {0, body.max.y, 0};
  boss.randomIntensity = kDamageNumberScatter;
  // Only the flash is needed here, because the boss gets its sparks and damage numbers as fields
  // above, whereas a minion shows them from its callback.
  OnEveryBlow(boss, [figure](HealthSystem&) { FlashHit(figure.renderer); });
  boss.introMusic = AudioClip("music/boss_intro");
  boss.battleMusic = AudioClip("music/boss_loop");
  boss.deathSound = AudioClip("music/victory");
  AddBossSpecial(boss, figure, entry, record["special"]);
  ShowBars(boss, readouts, record.Get<std::string>("name"));
}

// The tag and layer that both kinds of enemy share are set here, so a builder need not do it.
Template EnemyTemplate(const DataNode& entry, GameObject::Builder build) {
  return Template(entry.Get<std::string>("id"), [build](GameObject& root) {
    root.tag = tags::kEnemy;
    root.layer = layers::kEnemy;
    build(root);
  });
}

}  // namespace

EnemyPrefab MinionPrefab(const DataNode& entry) {
  // Holds a copy of the entry, as the template can be built from after the caller's own is gone.
  const auto build = [entry](GameObject& root) { BuildMinion(root, entry); };
  return {EnemyTemplate(entry, build), typeid(MP_EnemyAI)};
}

EnemyPrefab BossPrefab(const DataNode& entry, GameObject& readouts) {
  // The Ref keeps the lambda pointing at the live readouts object, which BuildBoss needs for the
  // bars.
  const auto build = [entry, readouts = Ref(readouts)](GameObject& root) {
    BuildBoss(root, entry, *readouts);
  };
  return {EnemyTemplate(entry, build), typeid(MP_Boss)};
}

}  // namespace brumax
