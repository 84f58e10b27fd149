// Runs a callback only if the web can be reached. A failure calls nothing.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class CheckInternet : public Component {
 public:
  static Ref<CheckInternet> Instance() { return instance; }

  void OnCreate() override { instance = this; }

  // A probe that is still waiting is given up, so a double tap calls back once.
  void IsConnetedToInternet(std::function<void()> success);

 private:
  Routine Probe();

  std::function<void()> connectionSuccess;
  RoutineRef probe;

  static inline Ref<CheckInternet> instance;
};

}  // namespace brumax
