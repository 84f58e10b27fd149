/*
 * Keeps one table of known controls and represents each control as an index into it. Searches by
 * path or by SDL's number walk the table from the start and come back empty for anything unlisted.
 * The table never changes once built, so Index stays below Count and can be used to address an
 * array of that size.
 */
#include "engine/input/control.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace brumax {
namespace {

// Stands in for a button number in both sticks' entries, which is how IsStick knows them. Only the
// path tells one stick from the other.
constexpr int kStick = -1;

struct Entry {
  std::string path;
  InputDevice device;
  int code;
};

std::vector<Entry> ListControls() {
  std::vector<Entry> all;
  const auto key = [&](const std::string& name, int scancode) {
    all.push_back({"<Keyboard>/" + name, InputDevice::Keyboard, scancode});
  };
  const auto pad = [&](const std::string& name, int button) {
    all.push_back({"<Gamepad>/" + name, InputDevice::Gamepad, button});
  };
  // SDL numbers the letter keys in alphabetical order without gaps: for i = 2 this pairs "c" with
  // SDL_SCANCODE_C.
  for (int i = 0; i < 26; ++i) key({char('a' + i)}, SDL_SCANCODE_A + i);
  // SDL puts the zero key after nine, hence the order of the digits: i = 9 pairs "0" with
  // SDL_SCANCODE_0.
  for (int i = 0; i < 10; ++i) key({"1234567890"[i]}, SDL_SCANCODE_1 + i);
  key("space", SDL_SCANCODE_SPACE);
  key("enter", SDL_SCANCODE_RETURN);
  key("numpadEnter", SDL_SCANCODE_KP_ENTER);
  key("escape", SDL_SCANCODE_ESCAPE);
  key("backspace", SDL_SCANCODE_BACKSPACE);
  key("tab", SDL_SCANCODE_TAB);
  key("upArrow", SDL_SCANCODE_UP);
  key("downArrow", SDL_SCANCODE_DOWN);
  key("leftArrow", SDL_SCANCODE_LEFT);
  key("rightArrow", SDL_SCANCODE_RIGHT);
  pad("buttonSouth", SDL_CONTROLLER_BUTTON_A);
  pad("buttonEast", SDL_CONTROLLER_BUTTON_B);
  pad("buttonWest", SDL_CONTROLLER_BUTTON_X);
  pad("buttonNorth", SDL_CONTROLLER_BUTTON_Y);
  pad("leftShoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  pad("rightShoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  pad("start", SDL_CONTROLLER_BUTTON_START);
  pad("select", SDL_CONTROLLER_BUTTON_BACK);
  pad("dpad/up", SDL_CONTROLLER_BUTTON_DPAD_UP);
  pad("dpad/down", SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  pad("dpad/left", SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  pad("dpad/right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  pad("leftStick", kStick);
  pad("rightStick", kStick);
  return all;
}

const std::vector<Entry>& Entries() {
  // Built on the first call, so even a static Control can look up its path, whatever the order of
  // initialization.
  static const std::vector<Entry> entries = ListControls();
  return entries;
}

std::optional<Control> WithCode(InputDevice device, int code) {
  for (const Entry& entry : Entries()) {
    // The device must match too, because the numbers overlap: 4 is both the A key's scancode and
    // the gamepad's back button. Going through Find is needed as the constructor from an index is
    // private.
    if (entry.device == device && entry.code == code) return Control::Find(entry.path);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Control> Control::Find(std::string_view path) {
  for (int i = 0; i < Count(); ++i) {
    if (Entries()[i].path == path) return Control(i);
  }
  return std::nullopt;
}

Control::Control(std::string_view path) {
  const auto found = Find(path);
  if (!found) throw std::invalid_argument("unknown control: " + std::string(path));
  index = found->index;
}

std::optional<Control> Control::OfKey(int scancode) {
  return WithCode(InputDevice::Keyboard, scancode);
}

std::optional<Control> Control::OfPadButton(int button) {
  return WithCode(InputDevice::Gamepad, button);
}

int Control::Count() { return int(Entries().size()); }
InputDevice Control::Device() const { return Entries()[index].device; }
bool Control::IsStick() const { return Entries()[index].code == kStick; }

}  // namespace brumax
