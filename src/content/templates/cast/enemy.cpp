#include "content/templates/cast/enemy.h"

#include "battle/layers.h"
#include "content/templates/effects.h"
#include "engine/physics/collider.h"
#include "profile/roster/character_so.h"

namespace brumax {
namespace {

// Of overlap, so that a blow at the edge of its range isn't a matter of luck.
constexpr float kMargin = 0.4f;
// On anything taller, sparks grow with it.
constexpr float kSparksFitHeight = 3.6f;

struct MonsterSize {
  CharacterType type;
  float halfWidth, reach;
};

std::vector<MonsterSize> MeasureMonsters() {
  std::vector<MonsterSize> sizes;
  for (const auto& monster : ReadRoster()) {
    const Rig& rig = Rig::Get(monster->figure);
    float reach = INFINITY;
    for (const Rig::Box& box : rig.boxes) {
      if (box.name.starts_with("attack")) reach = std::min(reach, -box.area.min.x);
    }
    const float halfWidth = rig.GetBox("body").Size().x / 2;
    // Monsters may share a type, whose range then has to suit them all.
    const auto twin = std::ranges::find(sizes, monster->characterType, &MonsterSize::type);
    if (twin == sizes.end()) {
      sizes.push_back({monster->characterType, halfWidth, reach});
    } else {
      *twin = {twin->type, std::min(twin->halfWidth, halfWidth), std::min(twin->reach, reach)};
    }
  }
  return sizes;
}

}  // namespace

Figure BuildEnemy(EnemyBase& actor, const DataNode& record, int sortingOrder) {
  GameObject& root = actor.gameObject;
  root.tag = tags::kEnemy;
  root.layer = layers::kEnemy;
  const Figure figure = AddFigure(root, record, sortingOrder);
  // A boss can be struck on its head, which keeps the two fighters from standing in each other.
  const Vec2 snout(record.Get("snout", 0.f), 0);
  const Rect body{figure.Body().min - snout, figure.Body().max + snout};
  AddAnimator(root, figure, record, root);
  AddFighterBody(root, body);
  AddHealth(root, figure);

  // Death switches the box off, and the corpse still needs something to lie on.
  GameObject& feet = root.AddChild("Feet");
  feet.layer = layers::kDebris;
  auto& soles = feet.AddComponent<BoxCollider>();
  soles.SetBox({body.min, {body.max.x, 0.5f}});
  soles.friction = 0;

  actor.popUpPos = root.AddChild("Pop-up", {0, body.max.y}).transform;
  ParticleSystem& sparks = AddSparks(root, body, record);
  actor.hitParticle = sparks;
  actor.OnEnemyKilled.Add(&sparks, [&sparks](EnemyBase&, DamageInfo) { sparks.Play(); });
  return figure;
}

ParticleSystem& AddSparks(GameObject& root, const Rect& body, const DataNode& record) {
  return AddEffect(root, record.Get("sparks", "hit_spark"), {body.min.x, body.max.y * 0.55f},
                   std::max(1.f, body.max.y / kSparksFitHeight));
}

Strength StrengthOf(const DataNode& record, std::optional<Strength> given) {
  return given.value_or(Strength{record.Get<int>("health"), record.Get<int>("damage")});
}

std::vector<AttackRangeEntry> AttackRanges(float reach, float front, Measure measure) {
  static const std::vector<MonsterSize> monsters = MeasureMonsters();
  std::vector<AttackRangeEntry> ranges;
  for (const MonsterSize& monster : monsters) {
    const float apart = std::min(monster.halfWidth + reach, monster.reach + front) - kMargin;
    ranges.push_back(
        {monster.type, measure == Measure::AlongX ? apart : std::hypot(apart, kTargetHeight)});
  }
  return ranges;
}

float ShortestRange(const std::vector<AttackRangeEntry>& ranges) {
  return std::ranges::min(ranges, {}, &AttackRangeEntry::attackRange).attackRange;
}

void SetAttackRanges(BaseEnemyAI& ai, std::vector<AttackRangeEntry> ranges) {
  ai.defaultAttackRange = ShortestRange(ranges);
  ai.attackRanges = std::move(ranges);
}

}  // namespace brumax
