/*
 * Runs the arcade as a loop of routines and callbacks. Each round shows the versus screen,
 * switches the scenery and then brings in the boss; the loop rests until RemoveBoss is called with
 * that boss. NextRound then either plays another round or pays the reward and ends the stage. The
 * pair currentStage and currentRound selects the stage data and the boss throughout, so both must
 * be up to date before StartArcade.
 */
#include "battle/modes/arcade/arcade_game_mode.h"

#include "battle/actors/player_controller.h"
#include "battle/enemies/bosses/boss.h"
#include "battle/hud/ui_manager.h"
#include "battle/modes/scenery/environment_switcher.h"
#include "engine/core/number_text.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/currency_manager.h"
#include "profile/menus/scene_indexes.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

constexpr float kBeforeSwitchSeconds = 1, kAfterSwitchSeconds = 2, kRewardSeconds = 3;

}  // namespace

Routine ArcadeGameMode::Begin() {
  const int chosen = SecureStore::GetInt(keys::kCurrentStage);
  // A stored stage outside the list falls back to the first: with 5 stages, 4 is kept and 5
  // becomes 0.
  currentStage = chosen >= 0 && chosen < std::ssize(stages) ? chosen : 0;
  currentRound = 0;
  co_await Seconds(startDelay);
  StartArcade();
}

Routine ArcadeGameMode::PlayRound() {
  SetBattleUI();
  co_await Seconds(kBeforeSwitchSeconds);
  environmentSwitcher->SwitchEnvironment();
  co_await Seconds(kAfterSwitchSeconds);
  battleUI->SetActive(false);
  // The boss comes last because enabling it starts its own setup, and the battle screen has to be
  // gone by then.
  ActivateBoss();
}

void ArcadeGameMode::SetStageBosses() {
  std::vector<Round>& rounds = CurrentStage().rounds;
  // No stage may have more rounds than there are bosses, since at() throws past the end.
  for (size_t k = 0; k < rounds.size(); ++k) rounds[k].roundBoss = bosses.at(k);
}

void ArcadeGameMode::SetBattleUI() {
  SetStageBosses();
  stageDisplay->text = fmt::format("Stage: {}", currentStage + 1);
  const CharacterSO& monster = *PlayerController::Instance()->characterSO;
  playerNameDisplay->text = monster.DisplayName;
  playerImage->sprite = Sprites::Get(monster.DisplayImage);
  // Null when the enemy's data is not BossData; the name and the picture are then left blank.
  const auto* boss = RoundsBoss().GetEnemySO<BossData>();
  bossNameDisplay->text = boss ? boss->enemyName : "";
  bossImage->sprite = boss ? boss->bossImage : nullptr;
  nextRoundDisplay->text = fmt::format("{}  Round: {}/{}", CurrentStage().stageName,
                                       currentRound + 1, CurrentStage().rounds.size());
  battleUI->SetActive(true);
}

void ArcadeGameMode::ActivateBoss() {
  playerController->transform.SetPosition(playerSpawnPosition->Position() +
                                          playerController->GetSpawnOffset());
  HealthController& health = playerController->GetHealthController();
  health.SetMaxHealth(health.GetMaxHealth());

  Boss& boss = RoundsBoss();
  boss.transform.SetPosition(bossSpawnPosition->Position() + boss.SpawnOffset());
  currentBoss.emplace_back(boss);
  // Health has to be set before the activation below, because RoundBoss reads the maximum as soon
  // as it is enabled.
  boss.SetBossHealth(CurrentStage().bossHealth);
  boss.gameObject.SetActive(true);
}

void ArcadeGameMode::RemoveBoss(Boss& boss) {
  // A defeat that is reported twice must not win a second round.
  if (std::erase(currentBoss, &boss) > 0 && currentBoss.empty()) NextRound();
}

void ArcadeGameMode::NextRound() {
  // With 3 rounds, currentRound 2 is the last, as 2 + 1 equals 3.
  if (currentRound + 1 == std::ssize(CurrentStage().rounds)) {
    GiveReward();
    StartRoutine(EndStage());
  } else {
    ++currentRound;
    StartArcade();
  }
}

void ArcadeGameMode::GiveReward() {
  const Stage& stage = CurrentStage();
  // The stored maximum counts cleared stages. For stage index 2, a stored 2 means a first clear
  // and a stored 3 a repeat. This has to run before EndStage saves, or a first clear would look
  // like a repeat and pay no gems.
  const bool clearedBefore = currentStage < SecureStore::GetInt(keys::kMaxStage);
  if (!clearedBefore) CurrencyManager::Instance()->AddGem(stage.gemReward);
  CurrencyManager::Instance()->AddGold(stage.goldReward);
  goldDisplay->text = NumberText(stage.goldReward);
  gemDisplay->text = clearedBefore ? "Collected" : NumberText(stage.gemReward);
}

Routine ArcadeGameMode::EndStage() {
  stageRewardUI->SetActive(true);
  // Advancing first turns the index of the cleared stage into the count that SaveStage stores.
  // Saving comes before the wait, so progress is already stored while the reward is on screen.
  ++currentStage;
  currentRound = 0;
  SaveStage();
  co_await Seconds(kRewardSeconds);
  stageRewardUI->SetActive(false);
  Ads::Instance()->StandardAd();
  if (currentStage < std::ssize(stages)) {
    StartArcade();
  } else {
    UiManager::Instance()->LoadScene(int(SceneIndexes::MainMenu));
  }
}

void ArcadeGameMode::SaveStage() {
  // Replaying an early stage must not lower the record: with 4 stored, clearing stage index 1
  // gives 2 and changes nothing.
  if (SecureStore::GetInt(keys::kMaxStage) < currentStage) {
    SecureStore::SetInt(keys::kMaxStage, currentStage);
  }
}

}  // namespace brumax
