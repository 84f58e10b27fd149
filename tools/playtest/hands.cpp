#include "engine/input/input.h"
#include "playtest/playtest.h"

namespace brumax {

void Key(std::istream& words) {
  const auto name = Read<std::string>(words, "a key");
  const auto state = Read<std::string>(words, "down or up");
  if (state != "down" && state != "up") throw std::runtime_error("expected down or up");
  if (const auto key = Control::Find("<Keyboard>/" + name)) {
    Input::SetButton(*key, state == "down", {Input::Source::Kind::Keyboard});
  } else if (const auto button = Control::Find("<Gamepad>/" + name); button && !button->IsStick()) {
    Input::SetButton(*button, state == "down", {Input::Source::Kind::Gamepad});
  } else {
    throw std::runtime_error("unknown key: " + name);
  }
}

}  // namespace brumax
