/*
 * Listens to the display's SDL events and passes them on to Input as controls, pointers, text and
 * scrolling. Feed picks a translator by the event's type, and positions are turned to y up and
 * scaled to screen pixels on the way. Stick positions are remembered for each gamepad, because SDL
 * reports one axis at a time. The reports go to the current Input, so one must exist whenever
 * events arrive.
 */
#include "engine/input/devices.h"

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace brumax {
namespace {

using Kind = Input::Source::Kind;

// A resting stick is never quite in the middle, and a worn one never reaches the rim.
Vec2 WithDeadZone(Vec2 tilt) {
  // Keeps the direction and stretches the length between the two limits: 0.2 or less gives 0, 0.55
  // gives 0.35 / 0.7 = 0.5, and 0.9 or more gives 1.
  constexpr float kInner = 0.2f, kOuter = 0.9f;
  return Normalized(tilt) * Clamp01((glm::length(tilt) - kInner) / (kOuter - kInner));
}

// There may be several pixels to one of the window's points.
Vec2 ToPixels(int x, int y, uint32_t windowId) {
  // The screen's size stands in if the window can't be found, which makes the scale one to one.
  // Otherwise, in a window of 800 by 600 points on a 1600 by 1200 screen, (200, 150) becomes
  // (0.25, 0.75) and then (400, 900).
  int width = int(Screen::Width()), height = int(Screen::Height());
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
    SDL_GetWindowSize(window, &width, &height);
  }
  return Vec2(float(x) / float(width), 1 - float(y) / float(height)) * Screen::Size();
}

void FeedKey(const SDL_KeyboardEvent& key) {
  const bool down = key.state == SDL_PRESSED;
  // Pasting goes by the letter that the layout gives the key, unlike controls, which go by its
  // place. This press isn't reported as a control; the release that follows is, and finds nothing
  // to let go of.
  if (down && key.keysym.sym == SDLK_v && key.keysym.mod & KMOD_CTRL) {
    const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) Input::Type(pasted.get());
  } else if (const auto control = Control::OfKey(key.keysym.scancode)) {
    // Repeats of a held key arrive here too. Input doesn't count them as new presses, but each
    // repeat of backspace types another '\b'.
    Input::SetButton(*control, down, {Kind::Keyboard});
  }
}

void FeedFinger(const SDL_TouchFingerEvent& finger) {
  using enum Pointer::Phase;
  const auto phase = finger.type == SDL_FINGERDOWN ? Down : finger.type == SDL_FINGERUP ? Up : Move;
  // SDL gives finger positions as fractions of the window, from 0 to 1 with y down, so the
  // window's size isn't needed.
  Input::Report({finger.fingerId, phase, Vec2(finger.x, 1 - finger.y) * Screen::Size()});
}

void FeedMouse(const SDL_Event& event) {
  using enum Pointer::Phase;
  if (event.type == SDL_MOUSEMOTION) {
    const Vec2 position = ToPixels(event.motion.x, event.motion.y, event.motion.windowID);
    Input::Hover(position);
    // Without the left button a motion only hovers, so a pointer's Move is reported only while
    // that button is down.
    if (event.motion.state & SDL_BUTTON_LMASK) Input::Report({Pointer::kMouse, Move, position});
  } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    const SDL_MouseButtonEvent& click = event.button;
    if (click.button != SDL_BUTTON_LEFT) return;
    Input::Report({Pointer::kMouse, click.state == SDL_PRESSED ? Down : Up,
                   ToPixels(click.x, click.y, click.windowID)});
  } else if (event.type == SDL_MOUSEWHEEL) {
    Input::Scroll(event.wheel.preciseY);
  }
}

}  // namespace

Devices::Devices(bool openGamepads) {
  Display::OnEvent().Add(this, &Devices::Feed);
  // Remembers whether the start succeeded, so that the destructor gives back only what was taken;
  // SDL counts the starts and stops of a subsystem.
  hasGamepads = openGamepads && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (openGamepads && !hasGamepads) Log::Warning("Gamepads are not available: {}", SDL_GetError());
  // Fingers and the mouse are each reported as themselves, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

Devices::~Devices() {
  if (hasGamepads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return Input::Type(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Hover(std::nullopt);
      return;
    default:
      // Both look at the type themselves and ignore events that aren't theirs.
      FeedMouse(event);
      FeedGamepad(event);
  }
}

void Devices::FeedGamepad(const SDL_Event& event) {
  static const Control kLeftStick("<Gamepad>/leftStick"), kRightStick("<Gamepad>/rightStick");
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // Here `which` is a device index, while in the other gamepad events it is an instance id. That
    // id is also the key in `sticks` and the source's id.
    if (!SDL_GameControllerOpen(event.cdevice.which)) {
      Log::Warning("A gamepad could not be opened: {}", SDL_GetError());
    }
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
    sticks.erase(event.cdevice.which);
    // Otherwise a button held while the gamepad goes away could stay down. Other sources holding
    // the same control keep their hold.
    Input::Release({Kind::Gamepad, event.cdevice.which});
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    const SDL_ControllerButtonEvent& button = event.cbutton;
    if (const auto control = Control::OfPadButton(button.button)) {
      Input::SetButton(*control, button.state == SDL_PRESSED, {Kind::Gamepad, button.which});
    }
  } else if (event.type == SDL_CONTROLLERAXISMOTION) {
    const SDL_ControllerAxisEvent& axis = event.caxis;
    // The triggers are numbered after the sticks' four axes and are ignored.
    if (axis.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    // The axes run left x, left y, right x, right y from 0 to 3, so axis 3 is the right stick's
    // vertical one.
    const bool isLeft = axis.axis <= SDL_CONTROLLER_AXIS_LEFTY, isVertical = axis.axis % 2;
    Vec2& tilt = isLeft ? sticks[axis.which].left : sticks[axis.which].right;
    // The raw tilt is stored, because the dead zone needs the length of both axes together. SDL's
    // y points down, hence the minus. The range reaches one step further on the negative side, and
    // WithDeadZone clamps that excess.
    tilt[isVertical] = float(isVertical ? -axis.value : axis.value) / SDL_JOYSTICK_AXIS_MAX;
    Input::Set(isLeft ? kLeftStick : kRightStick, WithDeadZone(tilt), {Kind::Gamepad, axis.which});
  }
}

}  // namespace brumax
