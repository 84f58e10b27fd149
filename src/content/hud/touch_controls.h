// The on-screen controls of both schemes, with key hints for keyboard and gamepad players.
#pragma once

#include <span>

#include "content/widgets/widgets.h"

namespace brumax {

// What a control is, and where it lies until the player moves it.
struct ControlPlan {
  const char *name, *icon;
  Vec2 corner, position;
  float size;
  Color ring;
  // It stands in for `pad` (a gamepad control), and lights up with `key` too.
  const char *pad, *key;
  const char *padHint, *keyHint;
};

enum TouchControl { kAttack, kSpecial, kJump, kMoveLeft, kMoveRight, kStick };
// In the order of `TouchControl`.
std::span<const ControlPlan> ControlPlans();

// Names the key or button that works `control` on the device in use; fingers need no hint.
Widget<> AddKeyCap(GameObject& control, std::string key, std::string pad);

// How a control looks; the main component is its icon, or the stick's knob.
Widget<UiImage> ControlFace(GameObject& parent, const ControlPlan& plan);

// By `TouchControl`, laid out as the player saved them. Only the stored scheme's show. The
// special's ring fills as `charge` does, if that is given.
std::vector<Widget<UiImage>> AddTouchControls(GameObject& parent, Ref<UiImage> charge = nullptr);

}  // namespace brumax
