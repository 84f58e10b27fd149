#include "engine/core/number_text.h"
#include "engine/render/text/world_text.h"
#include "engine/storage/culture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "toolkit/tween/factories/property_tween.h"

namespace brumax::Tamsel::Zestor {

TweenOf<float> Zestor::ZestyAlpha(CanvasGroup& canvasGroup, float to, float duration) {
  return TweenField(canvasGroup, &CanvasGroup::alpha, to, duration);
}

TweenOf<float> Zestor::ZestyFillAmount(UiImage& image, float to, float duration) {
  return TweenField(image, &UiImage::fillAmount, to, duration);
}

TweenOf<Color> Zestor::ZestyColour(UiImage& image, Color to, float duration) {
  return TweenField(image, &UiImage::color, to, duration);
}

TweenOf<float> Zestor::ZestyAlpha(UiImage& image, float to, float duration) {
  return TweenAlpha(image, &UiImage::color, to, duration);
}

TweenOf<Vec3> Zestor::ZestyScroll(ScrollView& scrollRect, Vec3 to, float duration) {
  const auto get = [](ScrollView& view) { return Vec3(view.NormalizedPosition(), 0); };
  return TweenProperty(scrollRect, get, &ScrollView::SetNormalizedPosition, to, duration);
}

TweenOf<float> Zestor::ZestyValue(UiSlider& slider, float to, float duration) {
  return TweenProperty(slider, &UiSlider::Value, &UiSlider::SetValue, to, duration);
}

template <TextLabel Label>
TweenOf<Color> Zestor::ZestyColour(Label& label, Color to, float duration) {
  return TweenField(label, &Label::color, to, duration);
}

template <TextLabel Label>
TweenOf<float> Zestor::ZestyAlpha(Label& label, float to, float duration) {
  return TweenAlpha(label, &Label::color, to, duration);
}

template <TextLabel Label>
TweenOf<std::string> Zestor::ZestyText(Label& label, std::string to, float duration) {
  return TweenField(label, &Label::text, std::move(to), duration);
}

template <TextLabel Label>
TweenOf<float> Zestor::ZestyTextNumber(Label& label, float to, float duration) {
  if (!ParseFloat(label.text)) {
    Log::Error("{} shows \"{}\", which is not a number", label.gameObject.name, label.text);
    return nullptr;
  }
  return TweenProperty(
      label, [](Label& shown) { return ZestorCore::TextToFloat(shown.text); },
      [](Label& shown, float number) { shown.text = NumberText(number); }, to, duration);
}

template TweenOf<Color> Zestor::ZestyColour(UiText&, Color, float);
template TweenOf<Color> Zestor::ZestyColour(WorldText&, Color, float);
template TweenOf<float> Zestor::ZestyAlpha(UiText&, float, float);
template TweenOf<float> Zestor::ZestyAlpha(WorldText&, float, float);
template TweenOf<std::string> Zestor::ZestyText(UiText&, std::string, float);
template TweenOf<std::string> Zestor::ZestyText(WorldText&, std::string, float);
template TweenOf<float> Zestor::ZestyTextNumber(UiText&, float, float);
template TweenOf<float> Zestor::ZestyTextNumber(WorldText&, float, float);

void Zestor::ChangeCharacterColor(UiText& label, int characterIndex, Color color) {
  Init();
  label.SetCharacterColor(characterIndex, color);
}

}  // namespace brumax::Tamsel::Zestor
