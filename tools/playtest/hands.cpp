/*
 * Turns the words of a command into input for the game: keys, the left stick, fingers, taps and
 * typed text. Bad words throw before any input is reported, and Playtest::Answer makes the
 * exception an answer. No frame runs in here, so the input waits for the caller's next step.
 */
#include <ranges>

#include "engine/render/screen.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/ui.h"
#include "playtest/playtest.h"

namespace brumax {

void Key(std::istream& words) {
  const auto name = Read<std::string>(words, "a key");
  const auto state = Read<std::string>(words, "down or up");
  if (state != "down" && state != "up") throw std::runtime_error("expected down or up");
  // The keyboard is asked first, so a name that both devices know means the key. Sticks are
  // refused, since down and up say nothing about a direction.
  if (const auto key = Control::Find("<Keyboard>/" + name)) {
    Input::SetButton(*key, state == "down", {Input::Source::Kind::Keyboard});
  } else if (const auto button = Control::Find("<Gamepad>/" + name); button && !button->IsStick()) {
    Input::SetButton(*button, state == "down", {Input::Source::Kind::Gamepad});
  } else {
    throw std::runtime_error("unknown key: " + name);
  }
}

void Stick(std::istream& words) {
  const auto x = Read<float>(words, "x"), y = Read<float>(words, "y");
  // Each axis is clamped on its own: (3, 0.5) becomes (1, 0.5), and (1, 1) stays in the corner.
  Input::Set(Control("<Gamepad>/leftStick"), glm::clamp(Vec2(x, y), -1.f, 1.f),
             {Input::Source::Kind::Gamepad});
}

void Touch(std::istream& words) {
  using enum Pointer::Phase;
  const auto id = Read<uint16_t>(words, "a finger's number");
  const auto phase = Read<std::string>(words, "down, move or up");
  if (phase != "down" && phase != "move" && phase != "up") {
    throw std::runtime_error("expected down, move or up");
  }
  const auto x = Read<float>(words, "x"), y = Read<float>(words, "y");
  // The command counts y down from the top edge, the pointer up from the bottom: on a screen 720
  // high, 20 becomes 700. The phase was checked above, so the last branch can only be a move.
  Input::Report({id,
                 phase == "down" ? Down
                 : phase == "up" ? Up
                                 : Move,
                 {x, Screen::Height() - y}});
}

void Tap(const std::string& nameOrCaption) {
  const Survey survey = Ui::TakeSurvey();
  bool shows = false;
  // All names are tried before any caption, and later nodes before earlier ones. A match without a
  // tap point doesn't end the search, since another of the same name may be free; it only decides
  // which error is thrown.
  for (const bool byName : {true, false}) {
    for (const Survey::Node& node : survey.Nodes() | std::views::reverse) {
      if (!node.handler) continue;
      if ((byName ? node.object->name : CaptionOf(*node.object)) != nameOrCaption) continue;
      shows = true;
      const auto point = survey.TapPoint(node);
      if (!point) continue;
      Input::Report({Pointer::kMouse, Pointer::Phase::Down, *point});
      Input::Report({Pointer::kMouse, Pointer::Phase::Up, *point});
      return;
    }
  }
  throw std::runtime_error(nameOrCaption + (shows ? " is covered or disabled" : " is not showing"));
}

void Type(const std::string& text) {
  if (!Ui::EditedField()) throw std::runtime_error("no field has the focus");
  Input::Type(text);
}

}  // namespace brumax
