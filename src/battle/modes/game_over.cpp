/*
 * Each time the panel is enabled, copies the results of the run into the labels held by
 * `UiManager`. Gold is common to survival and arcade; after that, survival shows waves and arcade
 * shows gems and stages. Survival also stores its kill count.
 */
#include "battle/modes/game_over.h"

#include "battle/hud/ui_manager.h"
#include "battle/modes/arcade/arcade_game_mode.h"
#include "battle/modes/survival/survival_game_mode.h"
#include "engine/core/number_text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/currency_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void GameOver::OnEnable() {
  // Leaves before any manager is looked up, so a story scene needs none of them for this.
  if (gameMode == GameMode::Story) return;
  UiManager& hud = *UiManager::Instance();
  const CurrencyManager& takings = *CurrencyManager::Instance();
  hud.gameoverGoldDisplay->text = NumberText(takings.Gold);

  if (gameMode == GameMode::Survival) {
    const SurvivalGameMode& mode = *SurvivalGameMode::GetSurvialGameMode();
    hud.gameoverCurrentWaveDisplay->text = std::to_string(mode.CurrentWave());
    // With no stored record the current wave stands in: a first run that ends at wave 7 shows 7 as
    // its best.
    hud.gameoverBestWaveDisplay->text =
        std::to_string(Preferences::GetInt(keys::kWave, mode.CurrentWave()));
    // Replaces the stored number instead of adding to it, so showing the panel twice doesn't count
    // kills twice.
    Preferences::SetInt(keys::kTotalMonsterKilled, mode.totalMonsterKilled);
  } else {
    hud.gameoverSpinTicketDisplay->text = NumberText(takings.Gem);
    // Stages count from 0, so a `currentStage` of 4 reads as 5.
    hud.gameoverCurrentWaveDisplay->text =
        std::to_string(ArcadeGameMode::GetArcadeGameMode()->currentStage + 1);
    hud.gameoverBestWaveDisplay->text = std::to_string(SecureStore::GetInt(keys::kMaxStage));
  }
}

}  // namespace brumax
