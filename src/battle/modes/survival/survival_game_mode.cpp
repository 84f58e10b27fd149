// The run from wave to wave. The enemies within a wave are in survival_enemies.cpp.
#include "battle/modes/survival/survival_game_mode.h"

#include "battle/common/music_manager.h"
#include "battle/hud/survival_mode_ui.h"
#include "battle/modes/effects/slow_mo.h"
#include "battle/modes/spawning/spawn_point.h"
#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "profile/economy/currency_manager.h"
#include "profile/menus/screen_fade_transitor.h"
#include "profile/save/stored_keys.h"
#include "profile/services/ads.h"
#include "profile/services/google_play_achivement.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {
namespace {

constexpr int kTicketsForABoss = 2;
constexpr int kWavesBetweenAds = 10;
constexpr int kMinKitGap = 10, kMaxKitGap = 15;
constexpr float kLootDelay = 1, kPortalDelay = 1;

}  // namespace

void SurvivalGameMode::OnFirstFrame() {
  randomBossPicker.Reset(int(bosses.size()));
  teleporter->OnTriggered.Add(
      this, [this] { screenFadeTransitor->Fade({}, [this] { OnEnterPortal(); }, {}); });
  // The current values grow from wave to wave, while the starting ones stay as they were set.
  currentEnemyHealth = startingEnemyHealth;
  currentEnemyDamage = startingEnemyDamage;
  currentBossHealth = startingBossHealth;
  currentBossDamage = startingBossDamage;
  currentEnemiesPerWave = startingNoOfEnemies;
  GooglePlayAchivement::Instance()->UnlockUndefeatedFigherAchievement();
  totalMonsterKilled = Preferences::GetInt(keys::kTotalMonsterKilled, 0);
  totalBossKilled = Preferences::GetInt(keys::kTotalBossKilled, 0);
  StartRoutine(StartFirstWave());
}

Routine SurvivalGameMode::StartFirstWave() {
  co_await Seconds(startingModeDelay);
  StartWave();
}

SurvivalGameMode::WaveType SurvivalGameMode::GetNextWaveType() const {
  const HealthController& health = playerController->GetHealthController();
  // Two health waves never follow each other: a player still below half gets a fight next.
  if (health.GetCurrentHealth() < health.GetMaxHealth() / 2 && lastWaveType != WaveType::Health) {
    return WaveType::Health;
  }
  // With bossBattleIndex at 5, waves 5, 10 and 15 are boss waves; 0 means none and also avoids a
  // division by zero. A health wave in between only postpones the boss, as it leaves
  // currentWaveIndex alone.
  const bool bossIsDue = bossBattleIndex != 0 && (currentWaveIndex + 1) % bossBattleIndex == 0;
  return bossIsDue ? WaveType::Boss : WaveType::Normal;
}

void SurvivalGameMode::StartWave() {
  lastWaveType = GetNextWaveType();
  // A health wave has no enemies, so WaveFinished won't run to open the portal again. It therefore
  // leaves the portal as it is, and takes no wave number.
  if (lastWaveType != WaveType::Health) {
    survivalModeUI->SetWaveText(std::to_string(++currentWaveIndex));
    teleporter->gameObject.SetActive(false);
  }
  if (lastWaveType == WaveType::Boss) return SpawnBoss();
  MusicManager::Instance()->ChangeMusic(musicClip, true);
  if (lastWaveType == WaveType::Health) return HealthWave();
  StartRoutine(SpawnEnemies());
}

void SurvivalGameMode::HealthWave() {
  int distance = distanceBtwHealthKit;
  for (int i = 0; i < noOfHealthKit; ++i) {
    // The gaps add up: starting at 5 with gaps of 12 and 10, the kits stand at 5, 17 and 27 from
    // the spawn point.
    const Vec3 place = healthKitSpawnPoint->Position() + Vec3(distance, 0, 0);
    const Ref<BreakableObject> kit = ObjectPoolManager::SpawnObject(healthKitPrefab, place);
    breakableObjects.push_back(kit);
    // OnEnterPortal relies on this to empty the list.
    kit->OnCleanUp = [this](BreakableObject& gone) { std::erase(breakableObjects, &gone); };
    distance += Random::Range(kMinKitGap, kMaxKitGap + 1);
  }
}

// Called after each kill and once more when spawning ends. An empty list alone is not enough, as
// more enemies may be on their way.
void SurvivalGameMode::FinishWaveIfCleared() {
  if (!Enemies.empty() || isSpawningEnemies) return;
  StartRoutine(SlowMo::Instance()->StartSlowMo());
  StartRoutine(WaveFinished());
}

Routine SurvivalGameMode::WaveFinished() {
  if (lastWaveType == WaveType::Boss) {
    CurrencyManager::Instance()->AddSpinTicket(kTicketsForABoss);
    StrengthenBosses();
  } else {
    currentEnemyHealth += enemyHealthAdded;
    currentEnemyDamage += enemyDamageAdded;
  }
  currentEnemiesPerWave += noOfEnemiesAdded;
  // Starting at 3 with 2 added and a maximum of 10, waves have 3, 5, 7, 9 and then 10 enemies. If
  // the maximum lies below the starting number, the maximum wins.
  currentEnemiesPerWave =
      std::min(std::max(currentEnemiesPerWave, startingNoOfEnemies), maxNoOfEnemies);
  // The default is the current wave, so a first run always stores its number. Later only an equal
  // or higher wave does: with 12 stored, wave 7 changes nothing.
  if (currentWaveIndex >= Preferences::GetInt(keys::kWave, currentWaveIndex)) {
    Preferences::SetInt(keys::kWave, currentWaveIndex);
  }
  if (currentWaveIndex % kWavesBetweenAds == 0) Ads::Instance()->StandardAd();

  co_await Seconds(kLootDelay);
  // The exchange leaves loots empty before anything moves, so the next wave starts with a list of
  // its own.
  for (const Ref<Loot>& loot : std::exchange(loots, {})) loot->Move();
  co_await Seconds(kPortalDelay);
  teleporter->gameObject.SetActive(true);
}

// The loop ends only because each ClearUp runs the kit's OnCleanUp, which erases it from the list;
// a kit that stayed in would keep it going forever. Kits left unbroken thus don't carry over into
// the next wave.
void SurvivalGameMode::OnEnterPortal() {
  while (!breakableObjects.empty()) breakableObjects.front()->ClearUp();
  environmentSwitcher->SwitchEnvironment();
  StartWave();
  const auto marker = SpawnPointManager::Instance()->GetRandomSpawnPoint(SpawnType::MainCharacter);
  playerController->transform.SetPosition(marker->GetSpawnPosition() +
                                          playerController->GetSpawnOffset());
}

void SurvivalGameMode::OnSpecialAttackAmountChanged(float value) {
  survivalModeUI->SetSpecialAttackBar(value);
}

void SurvivalGameMode::OnSpecialAttackReady(bool status) {
  GameModeBase::OnSpecialAttackReady(status);
  survivalModeUI->ToggleSpecialAttackReady(status);
}

void SurvivalGameMode::OnHealthChanged(IHealth& health) {
  survivalModeUI->SetPlayerHealthBar(float(health.GetCurrentHealth()),
                                     float(health.GetMaxHealth()));
}

Routine SurvivalGameMode::GameOver() {
  // The base's sequence has to end first, as the check below depends on the player's state after
  // it.
  co_await GameModeBase::GameOver();
  // Each hit on the fallen monster starts one of these, and the last may end after a respawn.
  if (playerController->IsDead()) gameOverUI->SetActive(true);
}

void SurvivalGameMode::RespawnPlayer() {
  GameModeBase::RespawnPlayer();
  gameOverUI->SetActive(false);
}

}  // namespace brumax
