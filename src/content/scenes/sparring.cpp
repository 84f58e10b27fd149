/*
 * Makes one scene per boss and one with all the grunts, each on the same flat ring with the
 * selected monster in it. BuildRing prepares the ring, and the scene's own builder then adds the
 * opponents.
 */
#include "content/scenes/sparring.h"

#include "content/scenes/battle_base.h"
#include "content/templates/cast/bosses.h"
#include "content/templates/cast/grunts.h"
#include "content/templates/environments.h"
#include "engine/core/data_node.h"
#include "profile/roster/character_manager.h"

namespace brumax {
namespace {

constexpr float kLeft = -30, kRight = 30;
// A boss there waits for the monster to come nearer.
constexpr Vec2 kOpponentsPlace{20, 0};

void BuildRing(GameObject& scene, std::string_view environment) {
  AddBattleManagers(scene);
  AddBattleCamera(scene, ViewBounds(kLeft, kRight));
  AddFlatField(scene, kLeft, kRight);
  AddEnvironment(scene, environment);
  // Comes last, when the pool, the camera and the ground are there for the monster.
  // CharacterManager must exist already.
  CharacterManager::Instance()->GetSelectedCharacter()->playerController.Instantiate(
      &scene.transform);
}

void BuildGruntFight(GameObject& scene) {
  BuildRing(scene, kEnvironments.front());
  Vec2 place = kOpponentsPlace;
  for (const auto& [id, record] : DataNode::Load("data/grunts.json").Members()) {
    AddGrunt(scene, id, place);
    // Sets the grunts one unit apart, at x = 20, 21, 22 and so on, or they would all start in one
    // spot.
    place.x += 1;
  }
  AddVillager(scene, {-9, 0});
}

}  // namespace

std::vector<SceneEntry> SparringScenes() {
  std::vector<SceneEntry> scenes{{"SparringGrunts", BuildGruntFight}};
  for (size_t i = 0; i < kBossNames.size(); ++i) {
    // The index is captured by value, since the loop is over when the scene is built. Environments
    // repeat once they run out: with four of them, boss 5 gets number 1.
    scenes.push_back({fmt::format("Sparring{}", kBossNames[i]), [i](GameObject& scene) {
                        BuildRing(scene, kEnvironments[i % kEnvironments.size()]);
                        AddBoss(scene, BossType(i), kOpponentsPlace, BossEntrance::OnApproach);
                      }});
  }
  return scenes;
}

}  // namespace brumax
