// Runs one callback if the web can be reached, and the other, if given, if it can't.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class CheckInternet : public Component {
 public:
  static Ref<CheckInternet> Instance() { return instance; }

  void OnCreate() override { instance = this; }

  // A probe that is still waiting is given up, so a double tap calls back once.
  void IsConnetedToInternet(std::function<void()> success, std::function<void()> failure = {});

 private:
  Routine Probe();

  std::function<void()> connectionSuccess, connectionFailure;
  RoutineRef probe;

  static inline Ref<CheckInternet> instance;
};

}  // namespace brumax
