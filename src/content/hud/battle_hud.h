// The HUD that every single-player battle has: the player's bars, the enemy and boss bars, gold,
// the on-screen controls, the pause menu and the pop-up texts. A scene adds what else it needs with
// the other builders of this folder.
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

class CurrencyManager;
class LevelUpManager;
class SurvivalModeUI;
class UiManager;

struct BattleHud {
  // The parent of further readouts, which lie under the controls...
  Widget<> readouts;
  // ...and of further windows, which lie over everything but the pause menu.
  Widget<> windows;
  UiManager& manager;
  SurvivalModeUI& bars;
  CurrencyManager& currency;
};

// Also adds the scene's `CurrencyManager` and `PopUpTextManager`; the scene brings the pool.
BattleHud AddBattleHud(GameObject& root);

// For a mode that doesn't drive the bars itself: they then follow the monster in play, and
// whichever boss is awake.
void FollowFighters(const BattleHud& hud);
// The large text at the top centre, also set as the bars' `waveDisplay`. It swells when it changes.
Widget<UiText> AddWaveDisplay(const BattleHud& hud);
// A survival run's level and experience bar, with the notice of a new level.
LevelUpManager& AddLevelDisplay(const BattleHud& hud);
// A counter beside the gold.
void AddGemDisplay(const BattleHud& hud);
// The notice of tickets won.
void AddTicketDisplay(const BattleHud& hud);

}  // namespace brumax
