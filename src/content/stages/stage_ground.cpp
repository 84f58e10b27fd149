// What stands on a stage's ground, and the gates that bar the way.
#include "battle/common/camera_shake.h"
#include "battle/common/universal_trigger.h"
#include "battle/enemies/grunts/monster.h"
#include "battle/enemies/grunts/villager.h"
#include "battle/modes/loot/breakable_object.h"
#include "battle/modes/loot/interaction_manager.h"
#include "battle/modes/loot/random_spawn.h"
#include "battle/modes/scenery/idle_motion.h"
#include "battle/modes/stage/gate.h"
#include "battle/modes/stage/hazards.h"
#include "battle/modes/stage/objectives.h"
#include "content/scenes/battle_base.h"
#include "content/stages/stage_builder.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/cast/missiles.h"
#include "content/templates/effects.h"
#include "content/templates/props.h"
#include "engine/anim/animator.h"
#include "engine/anim/rig_renderer.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace brumax {
namespace {

// Further than the widest screen sees.
constexpr float kWakeDistance = 19;
// Doors stand this far inside their section, so that no monster has to wait over an edge.
constexpr float kDoorInset = 2;
// Distance of the first pair of grunts from the ambush, and the margin kept from the ends of the
// section.
constexpr float kAmbushDistance = 8, kAmbushInset = 1.5f;
constexpr float kRiftInterval = 3.2f;

// The section that is being furnished.
struct Plot {
  // Lives only while the section is being furnished. Callbacks take copies of `gate` or the result
  // of `Lock`, never the plot.
  const StageSite& site;
  Stretch ground;
  // What its gate waits for, if it has one.
  std::string key;
  // Set together with `key` by `AddGate`. Without a gate the key is empty, so `Lock` returns
  // before it touches this.
  Ref<Gate> gate;

  // What to call when this thing has been dealt with.
  std::function<void()> Lock(std::string_view kind) const {
    // Things that the gate doesn't wait for get an action that does nothing, so callers needn't
    // ask whether there is a gate.
    if (kind != key) return [] {};
    // The lock is counted now, while the stage is built, and not when the action runs. So call
    // this once for each thing, and run each action once.
    ++gate->locks;
    return [gate = gate] { gate->Unlock(); };
  }
};

// Must run before the things are placed, since they look up the key and add their locks as they
// are built.
void AddGate(Plot& plot, const DataNode& key) {
  static constexpr const char* kOrders[] = {"Defeat the guards", "Free the villagers",
                                            "Smash the totems", "Jump onto the plate",
                                            "Close the rift"};
  // The names stand in the order of `kOrders`: "totem" is number 2 and gives "Smash the totems". A
  // new key needs an entry in both.
  const std::string order = kOrders[key.AsEnum<int>({"guards", "cage", "totem", "plate", "rift"})];
  const Stretch& ground = plot.ground;
  DoorAnims& door = AddDoor(plot.site.root, ground.At(ground.Length() - kDoorInset), false);
  plot.key = key.As<std::string>();
  plot.gate = door.gameObject.AddComponent<Gate>();
  plot.gate->door = door;
  // Plates and rifts show the bare order, the others how many are left, as in "Smash the totems: 2
  // left".
  const bool counted = plot.key != "plate" && plot.key != "rift";
  plot.site.objectives.Add(ground.left, [gate = plot.gate, order, counted]() -> std::string {
    // With no locks left there is nothing more to say about this gate.
    if (gate->locks == 0) return "";
    return counted ? fmt::format("{}: {} left", order, gate->locks) : order;
  });
}

// Builds the grunt at once but keeps it inactive until the monster comes near. Behind a "guards"
// gate, each grunt placed this way is a lock.
void PlaceGrunt(const Plot& plot, const std::string& id, Vec2 at) {
  GameObject& root = plot.site.root;
  Monster& grunt = AddGrunt(root, id, at, plot.site.difficulty.Of(id));
  AddCasualty(grunt.gameObject, "coin", Casualty::Remains::Left);
  grunt.OnEnemyKilled.Add([unlock = plot.Lock("guards")](EnemyBase&, DamageInfo) { unlock(); });
  grunt.gameObject.SetActive(false);
  // A grunt at 40 wakes when the monster passes 21. For one at 15 that would be -4, behind the
  // start, so the wire is moved up to the starting point, where the monster can still trip it.
  OnFirstTrip(AddTripwire(root, std::max(at.x - kWakeDistance, StartOf(plot.site.stage).x)),
              [&grunt] { grunt.gameObject.SetActive(true); });
}

void PlaceFurniture(const Plot& plot, const DataNode& name, Vec2 at) {
  GameObject& object = AddFurniture(plot.site.root, name, at);
  auto* breakable = object.GetComponent<BreakableObject>();
  if (!breakable) return;
  // The furniture's name doubles as the gate's key, so breaking a cage or a totem opens one lock
  // if the gate waits for that kind.
  const auto kind = name.As<std::string>();
  Ref<GameObject> freed;
  if (kind == "cage") {
    GameObject& captive = object.AddChild("Captive", {0, 0.3f});
    captive.AddComponent<RigRenderer>("villager").SortAt(SortingLayer::Props, -1);
    captive.AddComponent<Animator>("captive");
    // The villager who walks free is made in advance, under the stage's root and not under the
    // cage, and stays inactive. The captive seen until then is a mere picture that belongs to the
    // cage.
    freed = AddVillager(plot.site.root, at).gameObject;
    freed->SetActive(false);
  }
  // `freed` is empty for anything but a cage, hence the check.
  breakable->OnCleanUp = [unlock = plot.Lock(kind), freed](BreakableObject&) {
    if (freed) freed->SetActive(true);
    unlock();
  };
}

// Pours out grunts from the monster's approach until it has thrown the lever beyond.
void PlaceRift(const Plot& plot, const DataNode& grunts, Vec2 at) {
  GameObject& root = plot.site.root;
  GameObject& rift = root.AddChild("Rift", at);
  GameObject& picture = AddPortal(rift);
  auto& spawner = rift.AddComponent<RandomSpawn>();
  for (const std::string& id : grunts.AsList<std::string>()) {
    spawner.spawnItem.push_back(
        SummonedGrunt(id, plot.site.difficulty, Casualty::Remains::Destroyed));
  }
  // Each burst of sparks removes itself after one spawn interval, so they don't pile up.
  spawner.hitEffect = Template("Rift sparks", [](GameObject& effect) {
    BuildEffect(effect, "pull").playOnEnable = true;
    Destroy(effect, kRiftInterval);
  });
  spawner.spawnDelay = kRiftInterval;
  // Off until the monster enters the section, or grunts would pour out from the moment the stage
  // is built.
  spawner.SetEnabled(false);
  OnFirstTrip(AddTripwire(root, plot.ground.left), [&spawner] { spawner.SetEnabled(true); });

  InteractionManager& lever = AddStageLever(root, at + Vec2(6, 0));
  // The lever has two handlers: this one opens the gate's lock, the next closes the rift itself.
  lever.OnHit.Add(plot.Lock("rift"));
  lever.OnHit.Add([&spawner, &picture, &blast = AddEffect(rift, "explosion", {}, 1.5f)] {
    spawner.stopSpawning = true;
    picture.SetActive(false);
    blast.Play();
    Audio::Play(AudioClip("sound/explosion_1"));
  });
}

// They rise around a monster that passes `at`, by turns ahead of it and behind.
void PlaceAmbush(const Plot& plot, const DataNode& grunts, Vec2 at) {
  // Works out kinds and places now and spawns nothing until the wire trips. These grunts take no
  // lock, so a "guards" gate doesn't wait for them.
  std::vector<std::pair<Template, Vec3>> band;
  for (const std::string& id : grunts.AsList<std::string>()) {
    const size_t rank = band.size() / 2;
    // Each pair stands 1.5 further out than the last. Around 20, four grunts get 28, 12, 29.5 and
    // 10.5.
    const float away = (band.size() % 2 == 0 ? 1 : -1) * (kAmbushDistance + float(rank) * 1.5f);
    // Near an end of the section several grunts may share a place. The bounds need a section at
    // least 3 long, since `clamp` requires them in order.
    const float x =
        std::clamp(at.x + away, plot.ground.left + kAmbushInset, plot.ground.right - kAmbushInset);
    band.emplace_back(SummonedGrunt(id, plot.site.difficulty), Vec3(x, at.y, 0));
  }
  OnFirstTrip(AddTripwire(plot.site.root, at.x + 2), [band] {
    for (const auto& [grunt, place] : band) ObjectPoolManager::SpawnObject(grunt, place);
    Audio::Play(AudioClip("sound/portal"));
  });
}

void PlaceFireRain(const Plot& plot, float phase, Vec2 at) {
  GameObject& object =
      AddSprite(plot.site.root, "props/stage#scorch", SortingLayer::Props, at).gameObject;
  auto& rain = object.AddComponent<FireRain>();
  rain.fireball = FireballTemplate(2 * plot.site.difficulty.damage);
  rain.warning = FireWarningTemplate();
  rain.height = kFireballHeight;
  rain.phase = phase;
}

// It breaks loose behind a monster that passes `at`, and runs for `length`.
void PlaceAvalanche(const Plot& plot, float length, Vec2 at) {
  // For an avalanche at 60 the slide starts at 40, and its deadly front, one unit behind its
  // origin, at 39.
  GameObject& slide = plot.site.root.AddChild("Avalanche", {at.x - kWakeDistance - 1, 0});
  slide.SetActive(false);
  auto& front = slide.AddComponent<BoxCollider>();
  front.isTrigger = true;
  front.SetBox({{-30, 0}, {-1, 30}});
  slide.AddComponent<DeathZone>();
  slide.AddComponent<Avalanche>().endX = at.x + length;
  // Two layers of snow: the slower one is tinted and sits higher, the quicker one lies low in
  // front. Their different periods keep them from moving in step.
  for (const float period : {0.9f, 0.6f}) {
    const bool near = period < 0.7f;
    SpriteRenderer& snow = AddSprite(slide, "props/avalanche", SortingLayer::Foreground,
                                     near ? Vec2(-0.8f, -1.6f) : Vec2(0, 0.6f));
    snow.color = near ? Color{} : Color::Hex(0x9db8e8);
    auto& churn = snow.gameObject.AddComponent<IdleMotion>();
    churn.period = period;
    churn.orbit = {0.35f, 0.3f};
  }
  OnFirstTrip(AddTripwire(plot.site.root, at.x), [&slide] {
    slide.SetActive(true);
    CameraShake::Instance()->ShakeCamera(2, 2.5f);
    Audio::Play(AudioClip("sound/ground_wave"));
  });
  // The order shows only while the slide is active, so it is empty until the wire trips.
  plot.site.objectives.Add(at.x,
                           [&slide] { return slide.IsActive() ? "Run from the avalanche!" : ""; });
}

// [x, name] or [x, name, detail].
void PlaceThing(const Plot& plot, const DataNode& thing) {
  // Positions in the record count from the left end of the section, not of the stage.
  const Vec2 at = plot.ground.At(thing.At(0).As<float>());
  const auto name = thing.At(1).As<std::string>();
  // Grunts are looked up first, so a grunt named like one of the things below would hide it.
  if (DataNode::Load("data/grunts.json").Has(name)) return PlaceGrunt(plot, name, at);
  if (name == "villager") return void(AddVillager(plot.site.root, at));
  if (name == "sign") return AddSign(plot.site.root, at, thing.At(2).As<std::string>());
  if (name == "plate") return void(AddPlate(plot.site.root, at).OnHit.Add(plot.Lock(name)));
  if (name == "ambush") return PlaceAmbush(plot, thing.At(2), at);
  if (name == "rift") return PlaceRift(plot, thing.At(2), at);
  if (name == "fire") return PlaceFireRain(plot, thing.At(2).As<float>(), at);
  if (name == "avalanche") return PlaceAvalanche(plot, thing.At(2).As<float>(), at);
  // Whatever matched nothing above is taken for furniture.
  PlaceFurniture(plot, thing.At(1), at);
}

}  // namespace

void FurnishGround(const StageSite& site, const DataNode& section, const Stretch& ground) {
  Plot plot{site, ground, {}, {}};
  if (section.Has("gate")) AddGate(plot, section["gate"]);
  for (const DataNode& thing : section.Items("things")) PlaceThing(plot, thing);
  // Can be judged only after all things are placed. A gate without a lock would never get the call
  // that opens it, so the stage is refused here.
  if (plot.gate && plot.gate->locks == 0) section["gate"].Fail("nothing here would open it");

  // Waves and bosses get a floor shortened by 2 at both ends, so their doors stand inside the
  // section.
  const Stretch floor{ground.left + kDoorInset, ground.right - kDoorInset, ground.y};
  if (section.Has("waves")) {
    AddBattle(AddRing(site.root, floor), section["waves"], site.difficulty, site.objectives);
  }
  if (section.Has("boss")) {
    const Strength strength{site.stage.data.bossHealth, site.stage.record.Get<int>("bossDamage")};
    AddBossFight(site.root, floor, ReadBossType(section["boss"]), strength, site.objectives);
  }
}

}  // namespace brumax
