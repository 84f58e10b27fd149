// What the player's devices are doing. The window's events, playtest and the on-screen controls all
// report here. What is reported between two frames is seen throughout the second, so a press and
// release within one frame still counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/live_list.h"
#include "engine/core/math.h"
#include "engine/input/control.h"

namespace brumax {

class InputAction;

// A finger, or the mouse with its left button. Positions are screen pixels, y up.
struct Pointer {
  enum class Phase {
    Down,  // it touched, or the button went down
    Move,  // it moved while down
    Up     // it was lifted
  };
  static constexpr int64_t kMouse = -1;

  int64_t id = 0;
  Phase phase = Phase::Down;
  Vec2 position;
};

class Input {
 public:
  // Who holds a control. Several may at once: two gamepads, or a key and an on-screen button.
  struct Source {
    enum class Kind { Keyboard, Gamepad, OnScreen } kind = Kind::Keyboard;
    int64_t id = 0;
    bool operator==(const Source&) const = default;
  };

  Input();
  ~Input();

  // Reporting. A button's value is (1, 0) while it is down.
  static void Set(Control control, Vec2 value, Source source);
  static void SetButton(Control control, bool down, Source source);
  // Lets go of everything that the source holds.
  static void Release(Source source);
  static void Report(Pointer pointer);
  // Where the mouse is, if it is over the window.
  static void Hover(std::optional<Vec2> position) { current->hover = position; }
  // Notches of the wheel; positive is away from the player.
  static void Scroll(float notches) { current->scrolled += notches; }
  // UTF-8; '\b' rubs out.
  static void Type(std::string_view text) { current->typed += text; }

  // Reading.
  static Vec2 Value(Control control);
  static bool WentDown(Control control) { return current->states[control.Index()].wentDown; }
  // Any key or button.
  static bool AnyWentDown();
  static const std::vector<Pointer>& PointerEvents() { return current->pointers; }
  static std::optional<Vec2> HoverPosition() { return current->hover; }
  static float Scrolled() { return current->scrolled; }
  static const std::string& Typed() { return current->typed; }
  // What the player touched last.
  static InputDevice LastDevice() { return current->lastDevice; }

  // While a menu has the keys, every action reads as idle.
  static void MuteActions(bool muted) { current->muted = muted; }
  static bool AreActionsMuted() { return current->muted; }

  // The engine's steps.
  void NotifyActions();
  void EndFrame();

 private:
  friend class InputAction;

  struct State {
    std::vector<std::pair<Source, Vec2>> holders;
    bool wentDown = false;
  };

  static inline Input* current = nullptr;

  std::vector<State> states;
  std::vector<Pointer> pointers;
  std::optional<Vec2> hover;
  std::string typed;
  float scrolled = 0;
  InputDevice lastDevice = InputDevice::Mouse;
  bool muted = false;
  LiveList<InputAction> enabledActions;
};

}  // namespace brumax
