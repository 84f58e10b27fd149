// A fixture that opens the game's real scenes, and lets a test reach into them.
#pragma once

#include "battle/actors/player_controller.h"
#include "battle/enemies/enemy_base.h"
#include "content/scenes/persistent_objects.h"
#include "content/scenes/scene_list.h"
#include "engine/ui/ui_text.h"
#include "profile/save/secure_store.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {

// Restarts the engine with the game's own scene list, then creates the persistent objects, so they
// belong to the restarted engine. Open and MovePlayer also run a few frames, which lets a test
// check the result straight away.
class ModeTest : public EngineTest {
 protected:
  ModeTest() {
    config.scenes = SceneList();
    Restart();
    CreatePersistentObjects();
  }

  void Open(const std::string& scene) {
    engine->Open(scene);
    Step(2);
  }
  static PlayerController& Player() { return *PlayerController::Instance(); }
  void MovePlayer(Vec2 to) {
    Player().transform.SetPosition(to);
    Step(4);
  }
  static std::vector<EnemyBase*> LivingEnemies() {
    std::vector<EnemyBase*> enemies = GameObject::FindAll<EnemyBase>();
    std::erase_if(enemies, [](EnemyBase* enemy) { return enemy->IsDead(); });
    return enemies;
  }
  // Invulnerability is cleared first so that a shield can't swallow the blow, and it stays off
  // afterwards.
  static void Kill(HealthController& health) {
    health.isInvulnerable = false;
    health.DealDamage({health.GetCurrentHealth()});
  }
  // Compares whole texts, so "25" is not found in a label that reads "125".
  static bool Shows(std::string_view text) {
    return std::ranges::count(GameObject::FindAll<UiText>(), text, &UiText::text) > 0;
  }
};

}  // namespace brumax
