/*
 * Builds the controls out of surfaces, icons and labels, then gives each its behaviour. Dress adds
 * the least touch size, the focus ring and the ControlLook that drives it. Button, IconButton and
 * BackButton go through ButtonFace and Pressable, while sliders, toggles and fields are dressed
 * directly. CaptionLimit and SwitchLook then follow their widgets frame by frame.
 */
#include "content/widgets/control_look.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio.h"

namespace brumax {
namespace {

constexpr float kLip = 7;  // the dark edge beneath a button's face

ControlLook& Dress(UiControl& control, float pressedScale) {
  RectOf(control).leastSize = Vec2(Theme::kLeastTouch);
  auto& look = control.gameObject.AddComponent<ControlLook>();
  look.control = control;
  look.pressedScale = pressedScale;
  // Reaches 7 beyond the control on every side and takes no cell, should the control be a row
  // itself. Hidden until ControlLook finds the focus.
  look.focusRing = Surface(control.gameObject, "focus").Fill(-7).Floating().Hidden();
  return look;
}

Widget<UiButton> ButtonFace(GameObject& parent, std::string name, Tone tone) {
  const auto face = Box(parent, "").With<UiImage>();
  face->sprite = ButtonSprite(tone);
  const auto button = Pressable(face, std::move(name));
  // Pressable has dressed this same object, so its ControlLook is there to be found. Without a
  // face it would not show the disabled sprite.
  face.Object().GetComponent<ControlLook>()->face = face;
  return button;
}

// Keeps a button's caption from growing beyond the face.
class CaptionLimit : public Component {
 public:
  Ref<UiText> caption;
  float reserved = 0;

  // Measured anew each frame, as the button may be resized after it is built. At 260 wide with an
  // icon, 260 - 88 = 172 is left for the text.
  void OnLateFrame() override { caption->maxWidth = RectOf(*this).Size().x - reserved; }
};

// Slides a toggle's knob and lights its track.
class SwitchLook : public Component {
 public:
  Ref<UiToggle> toggle;
  Ref<UiImage> light;
  Ref<UiRect> knob;

  void OnLateFrame() override {
    constexpr float kSpeed = 9;
    // The light's alpha doubles as the knob's position, 0 at the left and 1 at the right, so no
    // other state is kept. A full slide takes 1/9 of a second.
    const float share = MoveTowards(light->color.a, toggle->IsOn(), kSpeed * Time::UnscaledDelta());
    light->color.a = knob->anchorMin.x = knob->anchorMax.x = share;
  }
};

// The knob of a slider or toggle, on a track that stops short of the widget's ends.
UiRect& Knob(GameObject& parent) {
  return Icon(Box(parent, "Track").FillWidth(28), "knob", 48).CenteredAt(kLeft).Frame();
}

}  // namespace

Widget<UiButton> Pressable(GameObject& surface, std::string name) {
  auto& button = surface.AddComponent<UiButton>();
  Dress(button, 0.94f);
  // The shortcut is read at the press, since BackButton sets it only after this action has been
  // added.
  button.onSubmitted.Add([&button] {
    const bool leaves = button.shortcut == UiButton::Shortcut::Back;
    Audio::Play(AudioClip(leaves ? "sound/ui_back" : "sound/ui_click"));
  });
  return Widget(RectOf(button), button).Named(std::move(name));
}

Widget<UiButton> Button(GameObject& parent, std::string name, std::string caption, Tone tone,
                        std::string_view icon) {
  constexpr float kIcon = 42, kSpacing = 10, kEnds = 36;
  const auto button = ButtonFace(parent, std::move(name), tone).Size(260, Theme::kTouch);
  // Half the lip, 3.5, lifts the row to the middle of the face above the dark edge.
  const auto row = Row(button, kSpacing).At(kCenter, {0, kLip / 2});
  if (!icon.empty()) Icon(row, icon, kIcon);
  const auto limit = button.With<CaptionLimit>();
  limit->caption = Label(row, std::move(caption));
  limit->reserved = kEnds + (icon.empty() ? 0 : kIcon + kSpacing);
  return button;
}

Widget<UiButton> IconButton(GameObject& parent, std::string name, std::string_view icon,
                            Tone tone) {
  const auto button = ButtonFace(parent, std::move(name), tone).Size(Theme::kTouch, Theme::kTouch);
  // Margins of 11.5 above and 18.5 below keep the icon 42 high, but 3.5 above the middle.
  Icon(button, icon).FillWidth(15).FillHeight(15 - kLip / 2, 15 + kLip / 2);
  return button;
}

Widget<UiButton> BackButton(GameObject& parent, std::string name, std::string_view icon) {
  const auto button =
      IconButton(parent, std::move(name), icon, icon == "close" ? Tone::Danger : Tone::Secondary);
  button->shortcut = UiButton::Shortcut::Back;
  return button;
}

Widget<UiSlider> Slider(GameObject& parent, std::string name, float min, float max, float value) {
  const auto slider = Box(parent, std::move(name)).Size(360, Theme::kTouch).With<UiSlider>();
  const auto groove = Surface(slider, "pill").FillWidth(12).Height(28);
  slider->fill = Surface(groove, "capsule", Theme::kEmber).Fill(6);
  slider->handle = Knob(slider);
  slider->minValue = min;
  slider->maxValue = max;
  slider->SetValue(value);
  Dress(*slider, 1);
  return slider;
}

Widget<UiToggle> Toggle(GameObject& parent, std::string name) {
  const auto toggle = Box(parent, std::move(name)).Size(112, Theme::kTouch).With<UiToggle>();
  const auto groove = Surface(toggle, "pill").FillWidth(4).Height(46);
  const auto look = toggle.With<SwitchLook>();
  look->toggle = toggle;
  look->light = Surface(groove, "capsule", Theme::kGood.WithAlpha(0)).Fill(6);
  look->knob = Knob(toggle);
  toggle->onSubmitted.Add([] { Audio::Play(AudioClip("sound/ui_click")); });
  Dress(*toggle, 0.94f);
  return toggle;
}

Widget<TextField> Field(GameObject& parent, std::string name, std::string placeholder,
                        int maxLength) {
  const auto field =
      Surface(parent, "pill").Named(std::move(name)).Size(400, Theme::kTouch).With<TextField>();
  // Text and placeholder share one place, so that either can stand where the other was.
  const auto line = [&](std::string text, TextStyle style) {
    return Label(field, std::move(text), style, TextAlign::Left).FillWidth(24).FillHeight();
  };
  field->maxLength = maxLength;
  field->label = line("", kBodyText.Sized(28));
  field->placeholder = line(std::move(placeholder), kBodyText.In(Theme::kSoftText.WithAlpha(0.5f)));
  field->caret = Box(field, "Caret").Size(3, 34).With<UiImage>().Tint(Theme::kEmber).Hidden();
  Dress(*field, 1);
  return field;
}

}  // namespace brumax
