/*
 * Builds the on-screen controls from a table of plans, for both the arrow buttons and the stick.
 * `ControlFace` makes the look, which the layout editor reuses for its proxies; `AddTouchControls`
 * then adds the input component, the saved layout's name and the key hint. Small components poll
 * in the late frame to keep lights, hints, fading and sizes up to date. Plans, the returned
 * controls and `TouchControl` share one order, so a new control must take the same place in the
 * table and the enum.
 */
#include "content/hud/touch_controls.h"

#include "battle/hud/layout/control_buttons.h"
#include "battle/hud/move_joystick.h"
#include "content/widgets/motion.h"
#include "engine/ui/canvas.h"
#include "profile/menus/menu_settings.h"

namespace brumax {
namespace {

constexpr Color kPlain = Theme::kSoftText.WithAlpha(0.65f);
// A thumb that lands this far outside a control still counts.
constexpr float kReach = 10;
// In canvas units; `StickTravel` multiplies it by the canvas scale to get pixels.
constexpr float kStickTravel = 52;

// clang-format off
const ControlPlan kPlans[] = {
    {"Attack",   "attack",  kBottomRight, {-92, 84},  132, Theme::kEmber,   "<Gamepad>/rightShoulder", "<Keyboard>/q",     "RB", "Q"},
    {"Special",  "special", kBottomRight, {-228, 66}, 100, Theme::kSpecial, "<Gamepad>/leftShoulder",  "<Keyboard>/e",     "LB", "E"},
    {"Jump",     "jump",    kBottomRight, {-348, 66}, 100, kPlain,          "<Gamepad>/buttonSouth",   "<Keyboard>/space", "A",  "Space"},
    {"Left",     "left",    kBottomLeft,  {84, 72},   112, kPlain,          "<Keyboard>/leftArrow",    "<Keyboard>/a",     "",   "A"},
    {"Right",    "right",   kBottomLeft,  {216, 72},  112, kPlain,          "<Keyboard>/rightArrow",   "<Keyboard>/d",     "",   "D"},
    {"Joystick", "",        kBottomLeft,  {140, 104}, 168, kPlain,          "<Gamepad>/leftStick",     "",                 "",   "A  D"},
};
// clang-format on

// Lights a button while it is held, by whatever means.
class HeldLook : public Component {
 public:
  // Holds both the gamepad control that the button stands in for and its keyboard key, so either
  // one lights it.
  std::vector<Control> controls;
  Ref<UiImage> light;

  void OnLateFrame() override {
    constexpr float kLit = 0.45f, kFadeSpeed = 4, kSink = 0.2f;
    const bool held = !Input::AreActionsMuted() && std::ranges::any_of(controls, [](Control c) {
      return Input::Value(c).x > 0;
    });
    // Lights up at once but fades out gradually: from 0.45 at 4 per second, that takes about 0.11
    // seconds. Unscaled time lets the fade finish while the game is paused.
    light->color.a =
        held ? kLit : MoveTowards(light->color.a, 0, kFadeSpeed * Time::UnscaledDelta());
    // The size follows the light, so it needs no state of its own: at 0.45 the pad shrinks to 1 -
    // 0.2 * 0.45 = 0.91, and it grows back as the light fades.
    transform.SetLocalScale(Vec3(1 - kSink * light->color.a));
  }
};

class KeyHint : public Component {
 public:
  std::string key, pad;
  Ref<GameObject> cap;
  Ref<UiText> label;

  void OnLateFrame() override {
    const InputDevice device = Input::LastDevice();
    label->text = device == InputDevice::Gamepad ? pad : key;
    // An empty hint hides the cap. The arrows and the stick have no gamepad text, so they show a
    // cap for the keyboard only.
    cap->SetActive(device != InputDevice::Touch && !label->text.empty());
  }
};

// The controls step back while a window has the player's attention.
class FadeWhileMuted : public Component {
 public:
  Ref<CanvasGroup> group;

  void OnLateFrame() override {
    constexpr float kSpeed = 7;
    // The negated flag serves as the target, 1 for shown and 0 for hidden. A full change takes 1/7
    // of a second, paused or not.
    group->alpha =
        MoveTowards(group->alpha, !Input::AreActionsMuted(), kSpeed * Time::UnscaledDelta());
  }
};

// The stick counts in pixels, so its travel has to follow the size of the window.
class StickTravel : public Component {
 public:
  Ref<MoveJoystick> stick;

  void OnLateFrame() override {
    // `exchange` stores the new scale and yields the old one, so `Fit` runs only in a frame where
    // the scale has changed.
    if (std::exchange(scale, Canvas::Scale()) != Canvas::Scale()) Fit();
  }
  // At a scale of 1.5 the range is 52 * 1.5 = 78 pixels. The lower bound of 1 keeps it above zero
  // in a tiny window.
  void Fit() { stick->_movementRange = std::max(1, int(kStickTravel * scale)); }

 private:
  float scale = Canvas::Scale();
};

// However small the player sets a control, it keeps a target's least size on the screen.
class LeastUnderScale : public Component {
 public:
  void OnLateFrame() override {
    // The least size is in the control's own units, which its scale then shrinks, so it is divided
    // by that scale: at 0.5 it doubles. The floor of 0.1 prevents a division by zero.
    RectOf(*this).leastSize = Vec2(Theme::kLeastTouch / std::max(transform.LocalScale().x, 0.1f));
  }
};

class ChargeRing : public Component {
 public:
  Ref<UiImage> charge, ring, glow;

  void OnLateFrame() override {
    ring->fillAmount = charge->fillAmount;
    glow->SetEnabled(charge->fillAmount >= 1);
  }
};

void MakeButton(Widget<UiImage> control, const ControlPlan& plan) {
  const auto button = control.With<OnScreenButton>();
  button->SetControlPath(plan.pad);
  // True for the two arrows, which lie in the bottom left corner, and false for attack, special
  // and jump.
  button->takesSlides = plan.corner == kBottomLeft;

  GameObject& pad = control->transform.Parent()->gameObject;
  auto& look = pad.AddComponent<HeldLook>();
  look.controls = {Control(plan.pad), Control(plan.key)};
  look.light = Surface(pad, "disc", plan.ring.WithAlpha(0)).Fill(4);
  // Moves the light to the front of the child list, ahead of the ring and the icon, so that they
  // are drawn over it.
  look.light->transform.SetSiblingIndex(0);
}

void MakeStick(Widget<UiImage> control, const ControlPlan& plan) {
  const auto stick = control.With<MoveJoystick>();
  stick->SetControlPath(plan.pad);
  stick->_pad = control.Frame();
  stick->_stick = RectOf(*control);
  const auto travel = control.With<StickTravel>();
  travel->stick = stick;
  // Sets the first range here, since `OnLateFrame` acts only on a later change of scale.
  travel->Fit();
  stick->_axesToUse = MoveJoystick::AxisOption::OnlyHorizontal;
}

void ShowCharge(Widget<UiImage> control, UiImage& charge) {
  Transform& pad = *control->transform.Parent();
  // Looks up the face's own ring before a second one is added to the same pad. The old ring is
  // dimmed to a faint track, and the new one fills over it.
  auto* ring = pad.Find("ring")->gameObject.GetComponent<UiImage>();
  ring->color = kPlain.WithAlpha(0.3f);
  const auto follower = control.With<ChargeRing>();
  follower->charge = charge;
  follower->ring = Surface(pad.gameObject, "ring", Theme::kSpecial).Fill(2);
  follower->ring->fill = UiImage::Fill::Radial;
  const auto glow = Surface(pad.gameObject, "glow", Theme::kSpecial.WithAlpha(0.8f)).Fill(-26);
  glow->additive = true;
  glow.With<Pulse>();
  glow->transform.SetSiblingIndex(0);
  follower->glow = glow;
}

}  // namespace

Widget<> AddKeyCap(GameObject& control, std::string key, std::string pad) {
  const auto cap = Row(control).Height(28).At(kBottom, {0, -2});
  cap->padding = {10, 0};
  Surface(cap, "keycap").Floating();
  auto& hint = control.AddComponent<KeyHint>();
  hint.key = std::move(key);
  hint.pad = std::move(pad);
  hint.cap = cap;
  hint.label = Label(cap, "", {Font::Body, 15, Theme::kInk, 0}).At(kCenter, {0, 2});
  return {cap.Frame(), cap.Frame()};
}

std::span<const ControlPlan> ControlPlans() { return kPlans; }

// Makes the touch area larger than the visible pad: for a size of 132 the box is 152 wide, and the
// pad is inset by 10 on each side.
Widget<UiImage> ControlFace(GameObject& parent, const ControlPlan& plan) {
  const float reach = plan.size + 2 * kReach;
  const auto control =
      Box(parent, plan.name).Size(reach, reach).CenteredAt(plan.corner, plan.position);
  control.With<LeastUnderScale>();
  const auto pad = Surface(control, "pad").Fill(kReach);
  Surface(pad, "ring", plan.ring).Fill(2);
  // Compares addresses, so `plan` must be an element of `kPlans` itself; a copy of the stick's
  // plan would get a button's face.
  if (&plan != &kPlans[kStick]) return {control.Frame(), *Icon(pad, plan.icon, plan.size * 0.54f)};

  Icon(pad, "left", 26).At(kLeft, {10, 0});
  Icon(pad, "right", 26).At(kRight, {-10, 0});
  return {control.Frame(), *Icon(pad, "knob", 80)};
}

std::vector<Widget<UiImage>> AddTouchControls(GameObject& parent, Ref<UiImage> charge) {
  const auto layer = Box(parent, "Controls").With<CanvasGroup>();
  layer.With<FadeWhileMuted>()->group = layer;
  std::vector<Widget<UiImage>> controls;
  for (const ControlPlan& plan : kPlans) {
    // Copies the widget out of the vector, so it stays valid when a later `emplace_back` moves the
    // elements.
    const auto control = controls.emplace_back(ControlFace(layer, plan));
    (&plan == &kPlans[kStick] ? MakeStick : MakeButton)(control, plan);
    control.With<ControlButtons>()->buttonName = plan.name;
    AddKeyCap(control, plan.keyHint, plan.padHint);
  }
  if (charge) ShowCharge(controls[kSpecial], *charge);

  // Both schemes are built and the one not chosen is only deactivated, so each `TouchControl`
  // index stays valid.
  const bool stick = StickChosen();
  controls[kStick].Object().SetActive(stick);
  for (int arrow : {kMoveLeft, kMoveRight}) controls[arrow].Object().SetActive(!stick);
  return controls;
}

}  // namespace brumax
