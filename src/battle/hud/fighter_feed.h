// Keeps the bars true in battles whose mode doesn't: it watches the monster in play and the enemies
// around it.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class Boss;
class EnemyBase;
class PlayerController;
class SurvivalModeUI;

class FighterFeed : public Component {
 public:
  Ref<SurvivalModeUI> bars;

  void OnLateFrame() override;

 private:
  void Follow(PlayerController& next);
  void LookForEnemies();
  void Follow(Boss* next);

  Ref<PlayerController> player;
  Ref<Boss> boss;
  std::vector<Ref<EnemyBase>> grunts;
  // A swap hands health over without any event.
  std::pair<int, int> shownHealth;
  bool shownReady = false;
  int shownBossHealth = 0;
  double nextSearch = 0;
};

}  // namespace brumax
