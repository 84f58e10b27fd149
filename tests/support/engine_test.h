// A fixture with a running headless engine, an empty data folder and a simulated clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/engine.h"
#include "support/temp_folder.h"

namespace brumax {

// A test fails if an error is logged that it doesn't claim with `TakeErrors`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Quits and starts again on the same data folder, with `config` as it now stands.
  void Restart();
  void Step(int frames = 1);
  // That many seconds of real time, in frames of 1/60 s.
  void Pass(float seconds);

  // A new top-level object with a T, which `configure` sets up before it wakes.
  template <typename T>
  static T& Spawn(const std::function<void(T&)>& configure = [](T&) {}) {
    const auto build = [&](GameObject& object) { configure(object.AddComponent<T>()); };
    return *GameObject::Build("Test", nullptr, build).template GetComponent<T>();
  }

  // The first T there is.
  template <typename T>
  static T& The() {
    return *GameObject::FindAll<T>().at(0);
  }

  bool WasLogged(std::string_view part) const;
  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  TempFolder dataFolder;
  // Has two empty scenes, "First" and "Second"; neither is open.
  EngineConfig config;
  std::unique_ptr<Engine> engine;

 private:
  std::vector<std::string> lines, errors;
  ListenerId logListener;
};

}  // namespace brumax
