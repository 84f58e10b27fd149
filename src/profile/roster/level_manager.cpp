/*
 * Loads the profile's level from the SecureStore on the first frame and writes it back after each
 * gain, once the base class has settled any level-up.
 */
#include "profile/roster/level_manager.h"

#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void LevelManager::OnFirstFrame() {
  Level = SecureStore::GetInt(keys::kLevel, kFirstLevel);
  Exp = SecureStore::GetFloat(keys::kExp);
  MaxExp = SecureStore::GetFloat(keys::kMaxExp, kFirstMaxExp);
}

void LevelManager::GetExp(float value) {
  LevelKeeper::GetExp(value);
  SaveLevelStats();
}

// Runs with the delayed notice, so the energy refill comes after the new level has been stored.
void LevelManager::NewLevelNotification() {
  LevelKeeper::NewLevelNotification();
  SecureStore::SetInt(keys::kCurrentEnergy, SecureStore::GetInt(keys::kMaxEnergy, maxEnergy));
}

void LevelManager::SaveLevelStats() const {
  SecureStore::SetInt(keys::kLevel, Level);
  SecureStore::SetFloat(keys::kExp, Exp);
  SecureStore::SetFloat(keys::kMaxExp, MaxExp);
}

}  // namespace brumax
