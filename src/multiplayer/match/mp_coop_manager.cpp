/*
 * Keeps the co-op score and decides what a player's fall leads to. Kills are counted in
 * AddKillCounter and sent to all clients, whose copies feed both the counters on screen and the
 * strength of enemies. A fall leads either to watching the partner, with a revival on offer, or to
 * the end of the game, when the totals are shown and spawning stops.
 */
#include "multiplayer/match/mp_coop_manager.h"

#include "battle/layers.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_text.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/enemies/mp_boss.h"
#include "multiplayer/actors/enemies/mp_enemy_ai.h"
#include "multiplayer/match/mp_camera.h"
#include "multiplayer/match/mp_enemy_spawner.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {

Ref<MP_COOPManager> MP_COOPManager::GetInstance() {
  return dynamic_cast<MP_COOPManager*>(Instance().Get());
}

void MP_COOPManager::OnCreate() {
  MP_GameMode::OnCreate();
  view->Answer(calls::kMinionKills, this, &MP_COOPManager::UpdateMinionKillCounterText);
  view->Answer(calls::kBossKills, this, &MP_COOPManager::UpdateBossKillCounterText);
}

void MP_COOPManager::OnFirstFrame() {
  MP_GameMode::OnFirstFrame();
  // Avatars pass through one another instead of colliding.
  Physics::IgnoreLayerCollision(layers::kPlayer, layers::kPlayer);
}

float MP_COOPManager::Scaled(float base, float threshold, float perThreshold) const {
  // Growth is continuous, not in steps: with base 100, threshold 10 and share 0.2, 25 kills give
  // 25 / 10 * 100 * 0.2 + 100 = 150. The threshold must not be zero, as it is the divisor.
  return float(minionkillCount) / threshold * base * perThreshold + base;
}

float MP_COOPManager::GetMinionHealth(float defaultValue) const {
  return Scaled(defaultValue, minionHealthIncreaseThreashold, minionHealthIncreasePerThreashold);
}

float MP_COOPManager::GetMinionDamage(float defaultValue) const {
  return Scaled(defaultValue, minionDamageIncreaseThreashold, minionDamageIncreasePerThreashold);
}

// Bosses too grow with the minions killed; the number of bosses killed plays no part.
float MP_COOPManager::GetBossHealth(float defaultValue) const {
  return Scaled(defaultValue, bossHealthIncreaseThreashold, bossHealthIncreasePerThreashold);
}

float MP_COOPManager::GetBossDamage(float defaultValue) const {
  return Scaled(defaultValue, bossDamagencreaseThreashold, bossDamageIncreasePerThreashold);
}

void MP_COOPManager::AddKillCounter(const MP_EnemyBase* enemy) {
  // Sends the new total rather than a step of one, so a receiver just overwrites its own count and
  // cannot drift from the sender's.
  if (dynamic_cast<const MP_EnemyAI*>(enemy)) view->CallAll(calls::kMinionKills, ++minionkillCount);
  if (dynamic_cast<const MP_Boss*>(enemy)) view->CallAll(calls::kBossKills, ++bossKillCount);
}

void MP_COOPManager::UpdateMinionKillCounterText(int currentkillCount) {
  minionkillCount = currentkillCount;
  minionkillCounterDisplay->text = fmt::format("Minion kills: {}", minionkillCount);
}

void MP_COOPManager::UpdateBossKillCounterText(int currentkillCount) {
  bossKillCount = currentkillCount;
  bossKillCounterDisplay->text = fmt::format("Boss kills: {}", bossKillCount);
}

void MP_COOPManager::OnRoomPropertiesUpdate(const Properties& changed) {
  const auto index = changed.find(properties::kEnvironments);
  // Other room properties arrive here as well, so the background is left alone unless its own key
  // is among the changes.
  if (index != changed.end()) SwapBackground(IndexFromProperty(index->second, environments.size()));
}

void MP_COOPManager::SwapBackground(int newBGIndex) {
  // Hiding the old one before showing the new one matters when both are the same index: in the
  // other order the background would end up hidden.
  environments.at(lastEnvironemntIndex)->gameObject.SetActive(false);
  lastEnvironemntIndex = newBGIndex;
  environments.at(newBGIndex)->gameObject.SetActive(true);
}

void MP_COOPManager::PlayerKilled() {
  const GameObject* avatar =
      PlayerNetworkUtil::GetPlayerCloneInScene(PlayerNetworkUtil::GetOtherPlayer());
  const MP_Player* partner = avatar ? avatar->GetComponent<MP_Player>() : nullptr;
  // With no partner in the scene, or a dead one, there is nobody left to watch, so the match ends.
  if (!partner || !partner->IsAlive()) return EndGame();
  MP_Camera::Instance()->SetUpCamera(partner);
  // After the one revival the panel still opens, but without its button.
  reviveButton->SetActive(!revived);
  reviveUI->SetActive(true);
}

void MP_COOPManager::ReviveSuccess() {
  revived = true;
  reviveUI->SetActive(false);
  // The camera has been on the partner since the fall, so it is handed back to the local avatar.
  MP_Camera::Instance()->SetUpCamera(localPlayer->GetComponent<MP_Player>());
  localPlayer->GetComponent<MP_PlayerHealth>()->Revive();
}

void MP_COOPManager::OnGameOver() {
  totalKillsDisplay->text = std::to_string(TotalKillCount());
  totalMinionKillsDisplay->text = std::to_string(minionkillCount);
  totalBossKillsDisplay->text = std::to_string(bossKillCount);
  MP_EnemySpawner::Instance()->StopSpawning();
  DisplayInfo();
}

void MP_COOPManager::OnRestart() {
  MP_GameMode::OnRestart();
  Network::LoadLevel(kCoopScene);
}

void MP_COOPManager::OnClickRestart() {
  // A restart needs both players, so the click does nothing once one has left.
  if (Network::Client().PlayerCount() == 2) MP_GameMode::OnClickRestart();
}

}  // namespace brumax
