// Frames of a quarter second, in which a one-second tween's progress is exact.
#pragma once

#include <gmock/gmock.h>

#include "support/engine_test.h"
#include "toolkit/tween/zestor.h"

namespace brumax {

class TweenFixture : public EngineTest {
 protected:
  TweenFixture() { Frames(1); }

  // Of `value`, to `end`; each write is noted in the trace.
  TweenOf<float> Make(float end = 4, float duration = 1) {
    const auto set = [this](float written) { Note(fmt::format("{}", value = written)); };
    return std::make_shared<ZestorRuntimeCore<float>>(
        &target, [this] { return value; }, set, end, duration);
  }
  ZestorEventHandler Noting(std::string word) {
    return [this, word] { Note(word); };
  }
  void Note(const std::string& word) {
    trace += (trace.empty() || trace.ends_with('|') ? "" : " ") + word;
  }
  // What happened since the last call, with a bar at the start of each frame.
  std::string Frames(int count) {
    while (count-- > 0) {
      trace += '|';
      engine->Frame(0.25f);
    }
    return std::exchange(trace, {});
  }

  GameObject& target = GameObject::Create("Target");
  float value = 0;
  std::string trace;
};

}  // namespace brumax
