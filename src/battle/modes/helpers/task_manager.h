// The place where a scene reports a finished task. Nothing follows from that yet.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class TaskManager : public Component {
 public:
  static Ref<TaskManager> Instance() { return instance; }
  void TaskComplected() {}

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<TaskManager> instance;
};

}  // namespace brumax
