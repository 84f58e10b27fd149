// The energy that story stages cost. A point comes back at fixed intervals of the device's clock,
// also while the game is closed. The clock is universal time, so that neither a change of zone nor
// one of summer time gains or costs a point.
#pragma once

#include "engine/core/component.h"
#include "engine/storage/date_time.h"

namespace brumax {

class EnergyHandler : public Component {
 public:
  enum class TimeType { Hours, Minutes, Seconds };

  struct EnergyData {
    int maxEnergy = 0;
    std::string lastEnergyTime;  // the local text of `StoredTime`
    int currentEnergy = 0;
    std::string lastEnergyUniversalTime;  // missing in the files of older versions

    void Fields(auto field) {
      field("maxEnergy", maxEnergy);
      field("lastEnergyTime", lastEnergyTime);
      field("currentEnergy", currentEnergy);
      field("lastEnergyUniversalTime", lastEnergyUniversalTime);
    }
  };

  static Ref<EnergyHandler> Instance() { return instance; }
  static constexpr char SAVE_ID[] = "EnergyData";

  std::function<DateTime()> GetCurrentDateTime = DateTime::UniversalNow;
  // The countdown's text, and the part of the interval that is still to run.
  Event<const std::string&, float> OnEnergyTimerUpdated;
  Event<int /*current*/, int /*max*/> OnEnergyUpdated;
  TimeType timeType = TimeType::Hours;
  int maxEnergy = 20;
  int restoreDuration = 1;

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnAppQuit() override;

  int GetCurrentEnergy() const { return energyData.currentEnergy; }
  int MaxEnergy() const { return maxEnergy; }
  // False, and nothing is spent, if there isn't enough.
  bool UseEnergy(int amount);
  // May go above the maximum.
  void AddEnergy(int amount);

 private:
  void Load();
  void CreditOfflineTime();
  Routine Restore();
  void Announce() const;
  void Save();
  bool IsFull() const { return energyData.currentEnergy >= maxEnergy; }
  double IntervalSeconds() const;

  EnergyData energyData;
  DateTime lastEnergyTime;  // when the current interval began
  bool isRestoring = false, isLoaded = false;

  static inline Ref<EnergyHandler> instance;
};

}  // namespace brumax
