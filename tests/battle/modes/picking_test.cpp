/*
 * Builds small scenes to pin down how environments are switched and how spawn points are picked.
 * The lambdas given to Spawn fill in each component, and the tests then query that same object.
 * Scene contents are chosen so that a wrong pick changes the result.
 */
#include <gmock/gmock.h>

#include "battle/modes/scenery/environment_switcher.h"
#include "battle/modes/spawning/spawn_point.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using Picking = EngineTest;

TEST_F(Picking, EveryEnvironmentComesOnceACycleAndOnlyOneShows) {
  auto& switcher = Spawn<EnvironmentSwitcher>([](EnvironmentSwitcher& s) {
    for (const char* name : {"a", "b", "c"}) {
      s.environments.emplace_back(s.gameObject.AddChild(name))->SetActive(*name == 'a');
    }
  });
  for (int cycle = 0; cycle < 3; ++cycle) {
    std::string shown;
    for (int turn = 0; turn < 3; ++turn) {
      switcher.SwitchEnvironment();
      for (GameObject* one : switcher.environments) shown += one->IsActive() ? one->name : "";
    }
    // A turn that showed two environments would add two letters and one that showed none would add
    // nothing, so three distinct letters also prove that one shows per turn.
    EXPECT_THAT(shown, testing::UnorderedElementsAre('a', 'b', 'c'));
  }
}

TEST_F(Picking, SpawnPointsAreFoundByDistanceWithTiesToTheEarlier) {
  auto& registry = Spawn<SpawnPointManager>([](SpawnPointManager& manager) {
    for (float x : {-10, 0, 10}) {
      manager.gameObject.AddChild("", {x, 0}).AddComponent<SpawnPoint>().spawnType =
          SpawnType::Enemy;
    }
    // This point keeps its default type. It lies 58 from -8, further than the enemy point at 10,
    // which is 18 away, so it would win if the type were ignored.
    manager.gameObject.AddChild("", {50, 0}).AddComponent<SpawnPoint>();
  });
  const auto x = [](Ref<SpawnPoint> point) { return point->GetSpawnPosition().x; };
  EXPECT_EQ(x(registry.GetFurthestSpawnPoint({-8, 0}, SpawnType::Enemy)), 10);
  // Both -10 and 10 are 10 away, so the child added first must win; likewise 0 and 10 tie for the
  // query at 5.
  EXPECT_EQ(x(registry.GetFurthestSpawnPoint({0, 0}, SpawnType::Enemy)), -10);
  EXPECT_EQ(x(registry.GetClosestSpawnPoint({5, 0}, SpawnType::Enemy)), 0);
  EXPECT_FALSE(registry.GetFurthestSpawnPoint({50, 0}, SpawnType::MainCharacter));
  EXPECT_THROW(registry.GetRandomSpawnPoint(SpawnType::Boss), std::logic_error);
}

}  // namespace
}  // namespace brumax
