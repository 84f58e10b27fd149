/*
 * Assembles grunts and villagers, either as templates for the pool or as objects placed straight
 * into a scene. BuildGrunt is the path that all grunts share: it reads the record, stores the
 * enemy data, has the figure built, takes a lane, adds an attack and then the one AI that the
 * record names. The order matters, since the AI helpers read the stored data and the lane decides
 * how much of the attack's reach is used. AddGrunt then gives a sentry its post and its limits.
 */
#include "content/templates/cast/grunts.h"

#include "battle/actors/attacks/ranged_attack.h"
#include "battle/actors/looks/follow_through.h"
#include "battle/enemies/grunts/attacker_monster_ai.h"
#include "battle/enemies/grunts/monster_ai.h"
#include "battle/enemies/grunts/skeleton_ai.h"
#include "battle/enemies/grunts/villager_stroll.h"
#include "battle/layers.h"
#include "content/templates/cast/enemy.h"
#include "content/templates/cast/missiles.h"

namespace brumax {
namespace {

// In the same order as the names that BuildGrunt hands to `AsEnum`; the two lists have to change
// together.
enum class Mind { Skeleton, Attacker, Sentry };

// Grunts walk through each other, so they take turns at a few lanes. The nearer a lane is to the
// viewer, the lower and brighter its grunts are drawn, the closer they come to the monster, and the
// lower their numbers pop up.
constexpr int kLanes = 3;
constexpr float kLaneDepth = 0.13f, kLaneShade = 0.08f, kLanePopUpRise = 0.85f;
constexpr float kLeastReachUsed = 0.6f;
// A sentry turns 3.5 units short of these points.
constexpr float kPatrolReach = 8.5f;
constexpr float kStrollReach = 3;

DataNode RecordOf(std::string_view id) { return DataNode::Load("data/grunts.json")[id]; }

// Returns the reach of the attack.
float AddAttack(Monster& grunt, const Figure& figure, const DataNode& record) {
  GameObject& root = grunt.gameObject;
  if (!record.Has("shot")) {
    const Rect area = BlowArea(figure, "attack");
    grunt.attackHandlers = {
        AddBlow(root, area, layers::kEnemyTargets, record.Get("damageMultiplier", 1.f))};
    // Figures face left, so the far edge of the blow has a negative x. An area from -2.5 to 0.5
    // gives a reach of 2.5.
    return -area.min.x;
  }
  auto& shot =
      root.AddChild("Mouth", figure.MuzzleAt("attack", "hit")).AddComponent<RangedAttack>();
  shot.projectilePrefab = SpitTemplate();
  shot.launchForce = record["shot"].Get<float>("speed");
  grunt.attackHandlers = {shot};
  return record["shot"].Get<float>("reach");
}

void AddSkeletonAI(Monster& grunt, const Figure& figure, const DataNode& record) {
  // The AI is added whether or not the head can come off. Without `canBehead` the head fields stay
  // unset and the drawn head isn't tied to this child.
  GameObject& head = grunt.gameObject.AddChild("Head", figure.Anchor("head") - Vec2(0, 0.4f));
  auto& ai = grunt.gameObject.AddComponent<SkeletonAI>();
  if (!grunt.Data().canBehead) return;
  figure.renderer.ShowPartWith("head", head);
  ai.headSprites = {head};
  ai.enemyHeadposition = head.transform;
  ai.headPrefab = SeveredHeadTemplate(record.Get<std::string>("figure"));
}

void AddAttackerAI(Monster& grunt) {
  auto& ai = grunt.gameObject.AddComponent<AttackerMonsterAI>();
  ai.normalSpeed = ai.runSpeed = grunt.Data().moveSpeed;
  ai.attackRate = grunt.Data().attackRate;
  // The first attack has a rate of its own, a quarter of the usual: with an attack rate of 2, it
  // is 0.5.
  ai.startAttackRate = ai.attackRate / 4;
}

void AddSentryAI(Monster& grunt, const Figure& figure, float attackRange) {
  auto& ai = grunt.gameObject.AddComponent<MonsterAI>();
  ai.normalSpeed = grunt.Data().moveSpeed;
  ai.runSpeed = figure.SpeedOf("Run");
  ai.attackRate = grunt.Data().attackRate;
  ai.attackRange = attackRange;
  // Until it is given a post.
  ai.detectRange = ai.stopChaseDistance = INFINITY;
  // All three points are the grunt itself, so they move along with it and mark no place to return
  // to. AddGrunt puts fixed points here instead.
  ai.startPos = ai.patrolPos1 = ai.patrolPos2 = grunt.transform;
}

Monster& BuildGrunt(GameObject& root, std::string_view id, std::optional<Strength> given) {
  const DataNode record = RecordOf(id);
  auto& grunt = root.AddComponent<Monster>();
  grunt.enemySO = ReadGruntData(id);
  const Figure figure = BuildEnemy(grunt, record, kGruntOrder);
  const auto lane = float(TakeLane(figure, record));
  grunt.popUpPos->SetLocalPosition(Vec2(0, figure.Body().max.y + lane * kLanePopUpRise));
  // Spreads the grunts within their lane without letting lanes overlap. Lane 0 gives 0.08 to 0.25,
  // lane 1 gives 0.42 to 0.58 and lane 2 gives 0.75 to 0.92. Blended from `kLeastReachUsed`, that
  // is about 0.63 to 0.70, 0.77 to 0.83 and 0.90 to 0.97 of the attack's reach.
  const float distance = (lane + Random::Range(0.25f, 0.75f)) / kLanes;
  const float reach = AddAttack(grunt, figure, record) * Lerp(kLeastReachUsed, 1.f, distance);
  // A spitter keeps out of reach until the monster comes for it.
  const float front = record.Has("shot") ? INFINITY : figure.Body().max.x;

  switch (record["ai"].AsEnum<Mind>({"skeleton", "attacker", "sentry"})) {
    case Mind::Skeleton:
      AddSkeletonAI(grunt, figure, record);
      SetAttackRanges(*root.GetComponent<BaseEnemyAI>(),
                      AttackRanges(reach, front, Measure::InThePlane));
      break;
    case Mind::Attacker:
      AddAttackerAI(grunt);
      SetAttackRanges(*root.GetComponent<BaseEnemyAI>(),
                      AttackRanges(reach, front, Measure::AlongX));
      break;
    case Mind::Sentry:
      // This AI has a single `attackRange`, so it gets the shortest of the ranges, where the other
      // two kinds are handed the whole set.
      AddSentryAI(grunt, figure, ShortestRange(AttackRanges(reach, front, Measure::InThePlane)));
      break;
  }

  // The strength is worked out once and kept by value, as the record is gone by the time a later
  // spawn calls this. It runs now, for a grunt that is placed directly, and again at each spawn,
  // so that a reused grunt starts afresh.
  const auto setUp = [&grunt, strength = StrengthOf(record, given)] {
    grunt.SetUp(strength.health, strength.damage);
  };
  setUp();
  grunt.OnSpawned.Add(setUp);
  return grunt;
}

Routine ClearAway(Ref<EnemyBase> corpse) {
  co_await Seconds(corpse->DespawnDelay());
  corpse->gameObject.SetActive(false);
}

// Two fixed points, to either side of `at`.
std::array<Ref<Transform>, 2> AddBeat(GameObject& parent, Vec2 at, float reach) {
  return {parent.AddChild("Beat", at + Vec2(reach, 0)).transform,
          parent.AddChild("Beat", at - Vec2(reach, 0)).transform};
}

}  // namespace

int TakeLane(const Figure& figure, const DataNode& record) {
  static int lane = 0;
  // The counter is shared by all callers and moves on before it is used, so the lanes come as 1,
  // 2, 0, 1 and so on.
  lane = (lane + 1) % kLanes;
  const int nearness = kLanes - 1 - lane;
  const float light = 1 - kLaneShade * float(lane);
  RigRenderer& renderer = figure.renderer;
  // Multiplying by `kLanes` leaves room for each lane within one `drawOrder`. With a `drawOrder`
  // of 1, lanes 0, 1 and 2 sort at 25, 24 and 23, all above any grunt whose `drawOrder` is 0.
  renderer.sortingOrder = kGruntOrder + record.Get<int>("drawOrder") * kLanes + nearness;
  renderer.color = {light, light, light, 1};
  // The figure's object must already have a `Glide` when a lane is taken.
  Ref(renderer.gameObject.GetComponent<Glide>())->depth = kLaneDepth * float(nearness);
  return lane;
}

std::shared_ptr<const EnemyData> ReadGruntData(std::string_view id) {
  const DataNode record = RecordOf(id);
  auto data = std::make_shared<EnemyData>();
  data->enemyName = record.Get<std::string>("name");
  data->enemyType = record.Has("shot") ? EnemyData::EnemyType::Ranged : EnemyData::EnemyType::Melee;
  data->movementType = record["movement"].AsEnum<EnemyData::EnemyMovementType>({"fast", "heavy"});
  data->isFast = record.Get("isFast", false);
  data->canStun = record.Get("canStun", false);
  data->canBehead = record.Get("canBehead", false);
  data->health = record.Get<float>("health");
  data->damage = record.Get<int>("damage");
  // The rig's own walking speed, enlarged as the figure is, so that the feet keep pace with the
  // ground. A walk of 1.5 at a scale of 1.2 gives 1.8, or 3.6 for a fast grunt.
  data->moveSpeed = Rig::Get(record.Get<std::string>("figure")).WalkSpeed() *
                    record.Get("scale", 1.f) * (data->isFast ? 2.f : 1.f);
  data->attackRate = record.Get<float>("attackRate");
  return data;
}

TemplateOf<Monster> GruntTemplate(std::string_view id, std::optional<Strength> strength,
                                  GameObject::Builder more) {
  // The pool tells templates apart by their names.
  std::string name = RecordOf(id).Get<std::string>("name");
  if (strength) name += fmt::format(" {}/{}", strength->health, strength->damage);
  // The builder runs later, so it keeps its own copy of the id rather than a view of the caller's
  // text. `more` comes last and finds the grunt complete.
  return {name, [id = std::string(id), strength, more = std::move(more)](GameObject& root) {
            BuildGrunt(root, id, strength);
            if (more) more(root);
          }};
}

Monster& AddGrunt(GameObject& parent, std::string_view id, Vec2 at,
                  std::optional<Strength> strength) {
  const DataNode record = RecordOf(id);
  const auto build = [&](GameObject& root) {
    root.transform.SetLocalPosition(at);
    Monster& grunt = BuildGrunt(root, id, strength);
    grunt.OnEnemyKilled.Add(
        [](EnemyBase& dead, DamageInfo) { dead.StartRoutine(ClearAway(dead)); });
    if (auto* sentry = root.GetComponent<MonsterAI>()) {
      // The post and the turning points are children of `parent`, not of the grunt, so they stay
      // put while it walks. A sentry at x = 10 gets points at 18.5 and 1.5, and so turns at 15 and
      // 5.
      const auto beat = AddBeat(parent, at, kPatrolReach);
      sentry->startPos = parent.AddChild("Post", at).transform;
      sentry->patrolPos1 = beat[0];
      sentry->patrolPos2 = beat[1];
      sentry->detectRange = record.Get<float>("detectRange");
      sentry->stopChaseDistance = record.Get<float>("stopChaseDistance");
    }
  };
  return *GameObject::Build(record.Get<std::string>("name"), &parent.transform, build)
              .GetComponent<Monster>();
}

Villager& AddVillager(GameObject& parent, Vec2 at) {
  const auto build = [&](GameObject& root) {
    root.transform.SetLocalPosition(at);
    auto& figure = root.AddComponent<RigRenderer>("villager");
    figure.SortAt(SortingLayer::Props, 1);
    root.AddComponent<Animator>("villager");
    auto& villager = root.AddComponent<Villager>();
    villager.speed = figure.rig.WalkSpeed();
    villager.rb = root.AddComponent<RigidBody>();
    villager.rb->bodyType = BodyType::Kinematic;
    villager.rb->freezeRotation = true;
    // Each villager draws its own reach, from 1.5 to 3 units to either side, so that several don't
    // stroll in step.
    root.AddComponent<VillagerStroll>().ends =
        AddBeat(parent, at, kStrollReach * Random::Range(0.5f, 1.f));
  };
  return *GameObject::Build("Villager", &parent.transform, build).GetComponent<Villager>();
}

}  // namespace brumax
