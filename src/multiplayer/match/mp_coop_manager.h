// The co-op match. The master counts kills, and every minion killed makes later enemies stronger.
// A player who falls watches the partner and may revive once; the match ends when both are down.
#pragma once

#include "multiplayer/match/mp_game_mode.h"

namespace brumax {

class MP_EnemyBase;
class UiText;

class MP_COOPManager : public MP_GameMode {
 public:
  // Null in a duel.
  static Ref<MP_COOPManager> GetInstance();

  Ref<GameObject> reviveUI, reviveButton;
  // One is shown at a time, by the room's "Environments".
  std::vector<Ref<Transform>> environments;
  Ref<UiText> minionkillCounterDisplay, bossKillCounterDisplay;
  Ref<UiText> totalKillsDisplay, totalBossKillsDisplay, totalMinionKillsDisplay;
  // For each threshold's worth of minion kills, a value grows by that share of its base.
  float minionHealthIncreaseThreashold = 1, minionHealthIncreasePerThreashold = 0;
  float minionDamageIncreaseThreashold = 1, minionDamageIncreasePerThreashold = 0;
  float bossHealthIncreaseThreashold = 1, bossHealthIncreasePerThreashold = 0;
  float bossDamagencreaseThreashold = 1, bossDamageIncreasePerThreashold = 0;

  int TotalKillCount() const { return minionkillCount + bossKillCount; }
  float GetMinionHealth(float defaultValue) const;
  float GetMinionDamage(float defaultValue) const;
  float GetBossHealth(float defaultValue) const;
  float GetBossDamage(float defaultValue) const;

  void AddKillCounter(const MP_EnemyBase* enemy);
  void SwapBackground(int newBGIndex);
  void OnClickRevive() { ReviveSuccess(); }
  void ReviveSuccess();

  void PlayerKilled() override;
  void OnGameOver() override;
  void OnRestart() override;
  void OnClickRestart() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnRoomPropertiesUpdate(const Properties& changed) override;
  void UpdateMinionKillCounterText(int currentkillCount);
  void UpdateBossKillCounterText(int currentkillCount);
  float Scaled(float base, float threshold, float perThreshold) const;

  int lastEnvironemntIndex = 0;
  int minionkillCount = 0, bossKillCount = 0;
  bool revived = false;
};

}  // namespace brumax
