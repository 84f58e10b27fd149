/*
 * Moves one focus among the controls that can be reached, and presses them. Each frame Navigate
 * reads a step, takes a survey and tries the shortcut buttons; then Settle makes sure that the
 * focus is on a usable control, which is offered typed text, the step and the confirmation in that
 * order. A step that the control declines goes to Neighbour, and if that finds nothing, to
 * ScrollOn.
 */
#include "engine/ui/navigator.h"

#include <limits>
#include <ranges>

#include "engine/core/app.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/ui.h"

namespace brumax {
namespace {

constexpr double kRepeatDelay = 0.4, kRepeatInterval = 0.11;
// A dialogue that opens in mid-fight is not answered by a jump that was already on its way.
constexpr double kGraceSeconds = 0.25;

bool WentDown(const char* path) { return Input::WentDown(Control(path)); }

Vec2 HeldDirection() {
  struct Keys {
    Control arrow, letter, pad;
    Vec2 direction;
  };
  const auto keys = [](const std::string& side, const std::string& letter, Vec2 direction) {
    return Keys{Control("<Keyboard>/" + side + "Arrow"), Control("<Keyboard>/" + letter),
                Control("<Gamepad>/dpad/" + side), direction};
  };
  static const Keys kKeys[] = {keys("up", "w", {0, 1}), keys("down", "s", {0, -1}),
                               keys("left", "a", {-1, 0}), keys("right", "d", {1, 0})};
  static const Control kStick("<Gamepad>/leftStick");
  // The first match wins, so a step has one axis: up and right held together give up. A stick
  // pushed fully to a diagonal reaches about 0.707 on both axes, just past the threshold, and also
  // gives the vertical one.
  for (const auto& [arrow, letter, pad, direction] : kKeys) {
    if (Input::Value(arrow).x > 0 || Input::Value(pad).x > 0 || Input::Value(letter).x > 0 ||
        glm::dot(Input::Value(kStick), direction) > 0.7f) {
      return direction;
    }
  }
  return {};
}

bool IsUncovered(const Survey& survey, const ScrollView& view) {
  // Only the centre of the view is probed. A hit on something inside the view counts as the view
  // itself.
  const GameObject* hit = survey.HitAt(RectOf(view).ScreenRect().Center());
  return hit && hit->transform.IsChildOf(view.transform);
}

// For what a list holds beyond its last control, or a list without any.
void ScrollOn(const Survey& survey, Vec2 direction) {
  for (const Survey::Node& node : survey.Nodes()) {
    auto* view = dynamic_cast<ScrollView*>(node.handler);
    if (view && IsUncovered(survey, *view)) view->Push(-direction);
  }
}

// One that is scrolled out of sight counts if its scroll view is not covered.
bool IsReachable(const Survey& survey, const Survey::Node& node) {
  if (survey.TapPoint(node)) return true;
  const auto* view = node.object->GetComponentInParent<ScrollView>();
  // TapPoint also fails for a control that doesn't accept pointers, so this is asked again;
  // otherwise a disabled control in a list could take the focus.
  return view && node.handler->AcceptsPointer() && IsUncovered(survey, *view);
}

FocusScope* ScopeOf(const UiControl& control) {
  return control.gameObject.GetComponentInParent<FocusScope>();
}

std::vector<UiControl*> ReachableControls(const Survey& survey) {
  std::vector<UiControl*> controls;
  for (const Survey::Node& node : survey.Nodes()) {
    auto* control = dynamic_cast<UiControl*>(node.handler);
    // Controls outside every scope are dropped here, which is why Settle and Focus can use the
    // result of ScopeOf without a null check.
    if (control && ScopeOf(*control) && IsReachable(survey, node)) controls.push_back(control);
  }
  return controls;
}

// The nearest in that direction, where being out of line costs more than being far.
UiControl* Neighbour(const UiControl& from, Vec2 direction, const std::vector<UiControl*>& all) {
  const Rect here = RectOf(from).ScreenRect();
  const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
  UiControl* best = nullptr;
  float lowest = std::numeric_limits<float>::max();
  for (UiControl* control : all) {
    const Rect there = RectOf(*control).ScreenRect();
    const Vec2 offset = there.Center() - here.Center();
    const Vec2 gap = glm::max(glm::abs(offset) - (here.Size() + there.Size()) / 2.f, Vec2(0));
    // Passes over what lies behind or beside, and the control itself, whose offset is zero.
    if (glm::dot(offset, direction) < here.Size()[along] / 2) continue;
    // One that is 100 ahead and in line costs 100, while one 20 ahead with a sideways gap of 30
    // costs more than 140. The last term decides between candidates that overlap this one's row or
    // column, in favour of the better centred.
    const float cost = gap[along] + 4 * gap[across] + 0.1f * std::abs(offset[across]);
    if (cost >= lowest) continue;
    lowest = cost;
    best = control;
  }
  if (best || along == 0) return best;
  // A slider keeps left and right to itself, so up and down must also lead along its row.
  const auto next = std::ranges::find(all, &from) - all.begin() - int(direction.y);
  if (next < 0 || next >= std::ssize(all)) return nullptr;
  // The next control in drawing order is taken only if its centre is within half this one's
  // height, which means the same row.
  const float rise = RectOf(*all[next]).ScreenRect().Center().y - here.Center().y;
  return std::abs(rise) < here.Size().y / 2 ? all[next] : nullptr;
}

bool PressTopmost(const Survey& survey, std::initializer_list<UiButton::Shortcut> shortcuts) {
  // Goes from the last drawn to the first, so that a dialogue's button is found before one beneath
  // it.
  for (const Survey::Node& node : survey.Nodes() | std::views::reverse) {
    auto* button = dynamic_cast<UiButton*>(node.handler);
    if (!button || !std::ranges::count(shortcuts, button->shortcut)) continue;
    if (!survey.TapPoint(node)) continue;
    button->OnSubmit();
    return true;
  }
  return false;
}

bool PressShortcut(const Survey& survey) {
  using enum UiButton::Shortcut;
  if (WentDown("<Keyboard>/escape") || WentDown("<Gamepad>/start")) {
    return PressTopmost(survey, {Back, Pause});
  }
  if (WentDown("<Gamepad>/buttonEast")) return PressTopmost(survey, {Back});
  return (WentDown("<Keyboard>/r") || WentDown("<Gamepad>/buttonNorth")) &&
         PressTopmost(survey, {Extra});
}

}  // namespace

void Navigator::Navigate() {
  // Tried on every frame, since a fade may be covering the button at first.
  if (App::IsPaused()) PressTopmost(Ui::TakeSurvey(), {UiButton::Shortcut::Pause});

  // Read before the early return below, so that heldDirection follows the keys even while the
  // focus is hidden.
  const Vec2 step = ReadStep();
  const InputDevice device = Input::LastDevice();
  const bool wasShowing =
      std::exchange(showing, device == InputDevice::Keyboard || device == InputDevice::Gamepad);
  if (!showing) return;

  const Survey survey = Ui::TakeSurvey();
  // A press may run game code and leave the survey stale, so the frame's navigation ends here.
  if (PressShortcut(survey)) return;
  const auto reachable = ReachableControls(survey);
  Settle(reachable);
  // A control that takes the typed text ends the frame, so a typed W is not also a step upwards.
  if (!focused || (!Input::Typed().empty() && focused->OnTyped())) return;

  // The first arrow only brings the focus to light.
  if (wasShowing && step != Vec2(0) && !focused->OnNudge(step)) {
    if (UiControl* next = Neighbour(*focused, step, reachable)) {
      Focus(*next);
    } else {
      ScrollOn(survey, step);
    }
  }
  const bool confirmed = WentDown("<Keyboard>/enter") || WentDown("<Keyboard>/numpadEnter") ||
                         (WentDown("<Gamepad>/buttonSouth") &&
                          Time::UnscaledNow() > ScopeOf(*focused)->shownAt + kGraceSeconds);
  if (confirmed) focused->OnSubmit();
}

Vec2 Navigator::ReadStep() {
  const Vec2 direction = HeldDirection();
  const double now = Time::UnscaledNow();
  // A release is a change too and returns zero. A held direction steps at once, again after 0.4
  // seconds and then about every 0.11.
  if (std::exchange(heldDirection, direction) != direction) {
    // A key that was already held when a dialogue opened was meant for the game, and doesn't
    // repeat.
    nextRepeat = focused ? now + kRepeatDelay : std::numeric_limits<double>::max();
    return direction;
  }
  if (now < nextRepeat) return {};
  // Counted from now rather than from the missed time, so a long frame is not followed by a burst
  // of steps.
  nextRepeat = now + kRepeatInterval;
  return direction;
}

void Navigator::Settle(const std::vector<UiControl*>& reachable) {
  const auto usable = [&](const UiControl* control) {
    return std::ranges::count(reachable, control) > 0;
  };
  // A scope clears its last control when enabled, so one that is shown again chooses its focus
  // anew even if the old control is still usable.
  if (usable(focused) && ScopeOf(*focused)->last == focused) return;
  focused = nullptr;
  if (reachable.empty()) return;
  // The last reachable control is drawn on top, so its scope is the one to serve.
  const FocusScope* scope = ScopeOf(*reachable.back());
  if (usable(scope->last)) return Focus(*scope->last);
  if (usable(scope->first)) return Focus(*scope->first);
  // False sorts before true: controls of this scope come first, then those that are not a way
  // back. Among equals the first drawn wins.
  Focus(*std::ranges::min(reachable, {}, [scope](const UiControl* control) {
    const auto* button = dynamic_cast<const UiButton*>(control);
    return std::pair(ScopeOf(*control) != scope,
                     button && button->shortcut == UiButton::Shortcut::Back);
  }));
}

void Navigator::Focus(UiControl& control) {
  // Both must be set together, since Settle keeps the focus only while the scope's last control
  // agrees with it.
  focused = ScopeOf(control)->last = control;
  if (auto* view = control.gameObject.GetComponentInParent<ScrollView>()) {
    view->Reveal(RectOf(control));
  }
}

}  // namespace brumax
