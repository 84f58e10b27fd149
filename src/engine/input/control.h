// One key, button or stick, named by a path such as "<Keyboard>/q" or "<Gamepad>/leftStick".
#pragma once

#include <optional>
#include <string_view>

namespace brumax {

enum class InputDevice { Keyboard, Gamepad, Mouse, Touch };

class Control {
 public:
  static std::optional<Control> Find(std::string_view path);
  // Throws for an unknown path.
  explicit Control(std::string_view path);

  // By the platform's numbers. Keys go by their place on the keyboard, not by their letter.
  static std::optional<Control> OfKey(int scancode);
  static std::optional<Control> OfPadButton(int button);

  static int Count();
  int Index() const { return index; }
  InputDevice Device() const;
  bool IsStick() const;
  bool operator==(const Control&) const = default;

 private:
  explicit Control(int index) : index(index) {}
  int index;
};

}  // namespace brumax
