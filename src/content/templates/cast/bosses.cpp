/*
 * Builds a boss from its record: body first, then cutscene, then mind, and its strength last. The
 * entrance decides what starts the fight, by leaving the boss inactive, by letting the cutscene
 * play on enable, or by putting a trigger zone round it. The cutscene wakes the boss through
 * signals to its root. Names, enumerators and records are tied together by the order of
 * `kBossNames`.
 */
#include "content/templates/cast/bosses.h"

#include "battle/actors/looks/figure_cues.h"
#include "battle/common/universal_trigger.h"
#include "battle/enemies/bosses/boss_spotlight.h"
#include "battle/enemies/bosses/boss_trigger.h"
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "content/templates/cast/boss_minds.h"
#include "content/templates/cast/enemy.h"

namespace brumax {
namespace {

constexpr float kDespawnSeconds = 4;
// The camera's time to travel to the boss, and back before the fight begins.
constexpr float kPanSeconds = 0.45f;
// It wakes before its intro has given way, or the pose that it waited in would show again.
constexpr float kWakeEarly = 0.2f;
constexpr float kApproachHeight = 40;

DataNode RecordOf(BossType type) {
  // `at` throws on a value outside the table, before any record is looked up.
  return DataNode::Load("data/bosses.json")[kBossNames.at(size_t(type))];
}

Timeline& AddCutscene(Boss& boss, const Figure& figure) {
  GameObject& root = boss.gameObject;
  // An intro of 2 seconds wakes the boss at 0.45 + 2 - 0.2 = 2.25. The spotlight goes off at 1.8,
  // which leaves the camera its 0.45 to travel back.
  const float wakes = kPanSeconds + figure.renderer.rig.GetClip("intro").length - kWakeEarly;
  GameObject& spotlight = root.AddChild("Spotlight", {-3, 0});
  spotlight.AddComponent<BossSpotlight>();
  spotlight.SetActive(false);

  auto& cutscene = root.AddChild("Cutscene").AddComponent<Timeline>();
  cutscene.AddActivationTrack(spotlight, 0, wakes - kPanSeconds);
  cutscene.AddAnimationTrack("Boss", root.GetComponent<Animator>()).Add("intro", kPanSeconds);
  cutscene.AddSignalTrack("Wake", &root)
      .Add("DisableInVulnerable", wakes)
      .Add("ActivateBoss", wakes);
  return cutscene;
}

UniversalTrigger& AddApproach(GameObject& root) {
  GameObject& zone = root.AddChild("Approach");
  zone.layer = layers::kDefault;
  auto& area = zone.AddComponent<BoxCollider>();
  // Centred on the boss, so it needs twice the approach: 28 wide reaches 14 to either side.
  area.size = {2 * kBossApproach, kApproachHeight};
  area.isTrigger = true;
  return zone.AddComponent<UniversalTrigger>();
}

// The mind sleeps until then, or it would start its music as the scene opens.
void WaitForApproach(Boss& boss, Component& mind, Timeline& cutscene) {
  mind.SetEnabled(false);
  UniversalTrigger& approach = AddApproach(boss.gameObject);
  const bool isMech = boss.Is(BossType::HollowMech), isMarrowmaw = boss.Is(BossType::Marrowmaw);
  if (isMech || isMarrowmaw) {
    auto& trigger = approach.gameObject.AddComponent<BossTrigger>();
    trigger.boss = isMech ? BossTrigger::BossType::HollowMech : BossTrigger::BossType::Marrowmaw;
    trigger.hollowMechboss = boss;
    trigger.marrowmawCutscene = cutscene;
  }
  // Whatever the trigger leaves undone.
  approach.OnPlayerEnterTrigger.Add([=, &approach, &mind, &cutscene](Component&) {
    // Switched off first, so that coming back into the zone doesn't start the fight again. After
    // that, the mech gets only its cutscene from here, Marrowmaw only its mind, and the others
    // both.
    approach.SetEnabled(false);
    if (!isMech) mind.SetEnabled(true);
    if (!isMarrowmaw) cutscene.Play();
  });
}

void BuildBoss(GameObject& root, BossType type, BossEntrance entrance, Strength strength) {
  const DataNode record = RecordOf(type);
  auto& boss = root.AddComponent<Boss>();
  boss.enemySO = ReadBossData(type);
  boss.deathSound = AudioClip("music/victory");
  boss.despawnDelay = kDespawnSeconds;
  const Figure figure = BuildEnemy(boss, record, kBossOrder);
  root.GetComponent<FigureCues>()->strikingOrder = kStrikingBossOrder;
  Timeline& cutscene = AddCutscene(boss, figure);

  // The dragon's AI holds the trigger and the cutscene itself, so `entrance` only settles whether
  // it is built active.
  if (type == BossType::Dragon) {
    DragonBossAI& mind = AddDragonMind(boss, figure, record, strength.damage);
    mind.universalTrigger = AddApproach(root);
    mind.dragonCutscene = cutscene;
  } else {
    const auto addMind = type == BossType::HollowMech ? AddMechMind : AddWalkerMind;
    Component& mind = addMind(boss, figure, record, strength.damage);
    if (entrance == BossEntrance::OnApproach) WaitForApproach(boss, mind, cutscene);
    cutscene.playOnEnable = entrance == BossEntrance::OnActivation;
  }
  // Waits until `BuildEnemy` has added the health and the mind has filled `attackHandlers`.
  boss.SetUp(strength.health, strength.damage);
  // Only a boss that waits for an approach starts active, since its zone has to be there to be
  // entered.
  root.SetActive(entrance == BossEntrance::OnApproach);
}

}  // namespace

PlacedBoss AddBoss(GameObject& parent, BossType type, Vec2 at, BossEntrance entrance,
                   std::optional<Strength> strength) {
  const DataNode record = RecordOf(type);
  const auto build = [&](GameObject& root) {
    root.transform.SetLocalPosition(at);
    BuildBoss(root, type, entrance, StrengthOf(record, strength));
  };
  GameObject& root = GameObject::Build(record.Get<std::string>("name"), &parent.transform, build);
  // `AddCutscene` makes the one timeline below the root, so the search finds that one.
  return {*root.GetComponent<Boss>(), *root.GetComponentInChildren<Timeline>()};
}

BossType ReadBossType(const DataNode& name) {
  const auto found = std::ranges::find(kBossNames, name.As<std::string>());
  if (found == kBossNames.end()) name.Fail("is not the name of a boss");
  // The position in the table is the enumerator's value: "Marrowmaw" is at 1 and gives
  // `BossType(1)`. Reordering one without the other would swap bosses silently.
  return BossType(found - kBossNames.begin());
}

std::shared_ptr<const BossData> ReadBossData(BossType type) {
  const DataNode record = RecordOf(type);
  auto data = std::make_shared<BossData>();
  data->enemyName = record.Get<std::string>("name");
  data->bossImage = Sprites::Get(record.Get<std::string>("portrait"));
  data->boss = type;
  return data;
}

std::vector<std::string> BossLines(BossType type) {
  return RecordOf(type)["lines"].AsList<std::string>();
}

}  // namespace brumax
