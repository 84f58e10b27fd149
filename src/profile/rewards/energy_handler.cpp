#include "profile/rewards/energy_handler.h"

#include <limits>

#include "profile/rewards/countdown.h"
#include "profile/rewards/stored_time.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

// Wherever the interval restarts, it does so before the save: a file that held the old start would
// have the next load credit the same time again.

void EnergyHandler::OnFirstFrame() {
  Load();
  Announce();
  CreditOfflineTime();
  StartRoutine(Restore());
}

void EnergyHandler::OnAppQuit() {
  if (isLoaded) Save();
}

bool EnergyHandler::UseEnergy(int amount) {
  if (energyData.currentEnergy < amount) return false;
  // The routine notices only at its next tick that a bought pack has filled the store.
  if (!isRestoring || IsFull()) lastEnergyTime = GetCurrentDateTime();
  energyData.currentEnergy -= amount;
  Save();
  Announce();
  if (!isRestoring) StartRoutine(Restore());
  return true;
}

void EnergyHandler::AddEnergy(int amount) {
  const int64_t sum = int64_t(energyData.currentEnergy) + amount;
  energyData.currentEnergy = int(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
  Announce();
  Save();
}

void EnergyHandler::Load() {
  isLoaded = true;
  lastEnergyTime = GetCurrentDateTime();
  if (auto saved = GameSaver::Load(SAVE_ID, true, EnergyData{maxEnergy, "", maxEnergy})) {
    energyData = std::move(*saved);
    energyData.currentEnergy = std::max(energyData.currentEnergy, 0);
    const StoredTime start{energyData.lastEnergyTime, energyData.lastEnergyUniversalTime};
    const DateTime now = lastEnergyTime;
    lastEnergyTime = ReadTime(start, now).value_or(now);
    // A clock set back, or a date misread by an older version, must not hold the points back.
    if (lastEnergyTime > now) {
      lastEnergyTime = now;
      Save();
    }
    return;
  }
  energyData.currentEnergy = SecureStore::GetInt(keys::kCurrentEnergy, maxEnergy);
  if (SecureStore::Has(keys::kCurrentEnergy)) {
    // Saved at once, or leaving the menu would lose the balance along with its older key.
    Save();
    SecureStore::Delete(keys::kCurrentEnergy);
  }
}

void EnergyHandler::CreditOfflineTime() {
  const double gained = std::floor((GetCurrentDateTime() - lastEnergyTime) / IntervalSeconds());
  if (IsFull() || gained <= 0) return;
  lastEnergyTime = GetCurrentDateTime();
  AddEnergy(int(std::min<double>(gained, maxEnergy - energyData.currentEnergy)));
}

Routine EnergyHandler::Restore() {
  isRestoring = true;
  while (!IsFull()) {
    lastEnergyTime = std::min(lastEnergyTime, GetCurrentDateTime());
    if (GetCurrentDateTime() - lastEnergyTime >= IntervalSeconds()) {
      lastEnergyTime = GetCurrentDateTime();
      AddEnergy(1);
      if (IsFull()) break;  // "Full" must stay on show.
    }
    const double remaining = lastEnergyTime + IntervalSeconds() - GetCurrentDateTime();
    OnEnergyTimerUpdated.Raise(CountdownText(remaining), float(remaining / IntervalSeconds()));
    co_await Seconds(1);
  }
  isRestoring = false;
}

void EnergyHandler::Announce() const {
  OnEnergyUpdated.Raise(energyData.currentEnergy, maxEnergy);
  if (IsFull()) OnEnergyTimerUpdated.Raise("Full", 0);
}

void EnergyHandler::Save() {
  energyData.maxEnergy = maxEnergy;
  StoredTime start = StoreTime(lastEnergyTime);
  energyData.lastEnergyTime = std::move(start.local);
  energyData.lastEnergyUniversalTime = std::move(start.universal);
  GameSaver::Save(SAVE_ID, energyData, true);
}

double EnergyHandler::IntervalSeconds() const {
  constexpr double kUnits[] = {60 * 60, 60, 1};
  return restoreDuration * kUnits[int(timeType)];
}

}  // namespace brumax
