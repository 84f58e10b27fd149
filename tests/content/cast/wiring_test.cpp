// Building a template already fails on a clip, mark or call that its graph names in vain. These add
// what only the code names, and what only the rigs' sizes decide.
#include "battle/actors/attacks/attachment_set_behaviour.h"
#include "content/cast/ring.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/data_node.h"

namespace brumax {
namespace {

using Names = std::vector<std::string_view>;

class CastWiring : public Ring {
 protected:
  // Expectations rather than assertions, so one run reports every missing name, with the actor's
  // name in the trace.
  static void ExpectGraphHas(const Component& actor, const Names& parameters, const Names& states,
                             const Names& calls) {
    SCOPED_TRACE(actor.gameObject.name);
    // True takes in inactive objects, as the bosses here come straight from AddBoss and aren't
    // woken.
    const Animator& animator = *actor.gameObject.GetComponentInChildren<Animator>(true);
    for (std::string_view name : parameters) EXPECT_TRUE(animator.HasParameter(name)) << name;
    for (std::string_view name : states) EXPECT_TRUE(animator.HasState(name)) << name;
    for (std::string_view name : calls) EXPECT_TRUE(Makes(animator.graph, name)) << name;
  }

  // A call can hang on the graph as a whole or on one of its states, so both places are searched.
  static bool Makes(const Graph& graph, std::string_view call) {
    const auto among = [call](const auto& moments) {
      return std::ranges::any_of(moments, [call](const auto& moment) {
        return std::ranges::count(moment.calls, call, &NamedCall::name) > 0;
      });
    };
    // The projection hands each state's own moments to the same lambda that has just searched the
    // graph's.
    return among(graph.calls) || std::ranges::any_of(graph.states, among, &Graph::State::calls);
  }
};

TEST_F(CastWiring, EveryGraphHasWhatItsCodeNames) {
  for (const auto& monster : roster) {
    // Enter builds a new field for each monster, so the one under test is the sole player in its
    // scene.
    ExpectGraphHas(
        Enter(monster->ID), {"MoveInput"},
        {"Idle 1", "Idle 2", "Walk", "Jump Start", "Jump Falling", "Jump Land", "Attack 1",
         "Attack 2", "Attack 3", "Special Attack", "Hurt", "Die", "Stand"},
        {"EnableNormalDamage", "EnableSpecialDamage", "DisableSpecialDamage", "MakeVulnerable"});
    // The clip's name comes from the monster's definition and not from a graph, so it is looked up
    // on its own.
    EXPECT_TRUE(AnimatorOf(*player).FindClip(monster->introAnimClip));
  }
  // The grunts join the field that the last Enter left, and a key added to the data is covered
  // without a change here.
  for (const auto& [id, record] : DataNode::Load("data/grunts.json").Members()) {
    const Monster& grunt = SpawnGrunt(id, 20);
    ExpectGraphHas(grunt, {"Chase", "Attack", "Hit", "Die"}, {"Attack"}, {"PerformAttack"});
    // RemoveHead is asked just of the grunts whose data lets them be beheaded.
    if (grunt.Data().canBehead) ExpectGraphHas(grunt, {}, {}, {"RemoveHead"});
  }
  ExpectGraphHas(SpawnGrunt("sentry", 20), {"Walk", "Spotted", "TargetLost"}, {}, {});

  // Each call adds another boss, so a walker checked in two steps below is built twice. None is
  // woken, as its graph can be read without that.
  const auto boss = [this](BossType type) -> Boss& {
    return AddBoss(*field, type, {30, 0}, BossEntrance::OnCue).boss;
  };
  const Names triggers = {"Attack1", "Attack2", "Special Attack", "Hurt",
                          "Die",     "Roar",    "Disable",        "Enable"};
  const std::pair<BossType, Names> walkers[] = {
      {BossType::Zorvath, {"BeamAttack"}},
      {BossType::MechaZorvath, {"BeamAttack"}},
      {BossType::VoidHydra, {"BeamAttack"}},
      {BossType::Bramok, {"GroundAttack"}},
      {BossType::Marrowmaw, {"TongueAttack", "TongueDetectPlayer", "PullPlayer"}}};
  for (const auto& [type, special] : walkers) {
    ExpectGraphHas(boss(type), triggers, {}, special);
    // Names are matched letter for letter: the bosses' MakeVulerable is a different call from the
    // monsters' MakeVulnerable.
    ExpectGraphHas(boss(type), {"isWalking"}, {}, {"PerformAttack", "MakeVulerable"});
  }
  ExpectGraphHas(boss(BossType::Dragon), triggers, {"Dragon_Up Attack"},
                 {"PerformAttack", "LongRangeAttack", "BeamAttack", "MakeVulerable"});
  ExpectGraphHas(
      boss(BossType::HollowMech),
      {"Chase", "Backwards", "Enabled", "Walk", "Beam", "Grenade", "Lightning", "Disabled", "Die"},
      {}, {"RangedAttack", "GrenadeAttack", "EletritityDamage"});
}

TEST_F(CastWiring, EveryRigRecordsWhatKeepsToItsAnchors) {
  // The anchors that the rig's set names; none without a set.
  const auto anchorsOf = [](const Component& actor) -> std::optional<std::vector<std::string>> {
    const auto* rig = actor.gameObject.GetComponentInChildren<RigRenderer>(true);
    const auto* set = rig->gameObject.GetComponent<AttachmentSetBehaviour>();
    if (!set) return std::nullopt;
    std::vector<std::string> names;
    for (const AttachmentSet& attachment : set->attachments) {
      EXPECT_EQ(attachment.attachmentItem->name, attachment.attachmentSetName);
      // Addresses are compared, so the item must be the joint's own object and not another of the
      // same name.
      EXPECT_EQ(&attachment.attachmentItem->transform, attachment.attachmentJoint.Get());
      names.push_back(attachment.attachmentSetName);
    }
    return names;
  };
  using testing::ElementsAre, testing::Optional;
  EXPECT_THAT(anchorsOf(Enter("Bramok")), Optional(ElementsAre()));
  EXPECT_THAT(anchorsOf(Enter("Zorvath")), Optional(ElementsAre("muzzle")));
  EXPECT_THAT(anchorsOf(SpawnGrunt("skeleton", 20)), Optional(ElementsAre()));
  // The superset lets this rig have further anchors, where ElementsAre above fixes the whole list
  // and its order.
  EXPECT_THAT(anchorsOf(SpawnBoss(BossType::HollowMech, 30)),
              Optional(testing::IsSupersetOf({"muzzle", "launcher"})));
}

TEST_F(CastWiring, EveryEnemyThatWalksUpHurtsEveryMonsterAndIsWithinItsEveryBlow) {
  const auto duel = [this](const std::string& monster, const std::function<EnemyBase&()>& spawn) {
    // Health of 10000 keeps the monster standing while the enemy walks up and strikes. Enter must
    // come before spawn, which puts the enemy on the new field.
    Enter(monster, 10000);
    const EnemyBase& enemy = spawn();
    SCOPED_TRACE(monster + " and " + enemy.gameObject.name);
    // The enemy starts 11 away and has Await's 20 seconds to land a blow. Where it then stands is
    // the distance that the blows below are measured from.
    EXPECT_TRUE(Await([&] { return Wounds(*player) > 0; }));
    const auto* data = enemy.GetEnemySO<EnemyData>();
    // A ranged enemy may strike from beyond the monster's reach, so its duel ends here. Enemies
    // without EnemyData, for which data is null, go on to the blows.
    if (data && data->enemyType == EnemyData::EnemyType::Ranged) return;
    for (int blow = 0; blow < Combat().numberOfNormalAttack; ++blow) {
      const int before = Wounds(enemy);
      // The damage is dealt directly, with no frame between blows, so the enemy can't move in or
      // out of reach. Wounds are read anew each time, so every blow has to land by itself.
      Combat().DoNormalDamage(blow);
      EXPECT_GT(Wounds(enemy), before) << "blow " << blow;
    }
  };
  for (const auto& monster : roster) {
    for (const auto& grunt : DataNode::Load("data/grunts.json").Members()) {
      duel(monster->ID, [&]() -> EnemyBase& { return SpawnGrunt(grunt.first, 11); });
    }
    // Dragon and HollowMech aren't in this list, so they face no duel.
    for (BossType type : {BossType::Marrowmaw, BossType::MechaZorvath, BossType::Zorvath,
                          BossType::Bramok, BossType::VoidHydra}) {
      duel(monster->ID, [&]() -> EnemyBase& { return SpawnBoss(type, 11); });
    }
  }
}

}  // namespace
}  // namespace brumax
