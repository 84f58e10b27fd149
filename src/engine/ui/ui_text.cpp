/*
 * Typesets a text for its rect and draws it scaled down where it doesn't fit. Fit runs during
 * layout and changes the rect's wished size; Draw and EndOfText typeset again for the size the
 * rect really got. All of them overwrite the one shared `layout`, so its contents count only until
 * the next call.
 */
#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

constexpr float kShrinkStep = 0.92f, kSmallest = 0.3f;

}  // namespace

void UiText::SetCharacterColor(int index, Color characterColor) {
  // Colours set for an earlier text are dropped here, since their indices belong to that text.
  if (std::exchange(coloredText, text) != text) characterColors.clear();
  if (index >= 0 && index < int(text.size())) characterColors.emplace_back(index, characterColor);
}

Vec2 UiText::EndOfText() {
  const UiRect& rect = RectOf(*this);
  const float scale = Typeset(rect);
  const Rect box = rect.LocalRect();
  return transform.ToWorld() * Vec2(box.min.x + layout.CaretX(text.size()) * scale, box.Center().y);
}

void UiText::Fit(UiRect& rect) {
  if (!fitWidth && !fitHeight) return;
  layout.Set(text, {.font = font, .size = size, .wrapWidth = wrap ? rect.Size().x : 0});
  if (fitWidth) rect.sizeDelta.x = std::min(layout.Size().x, maxWidth);
  if (fitHeight) rect.sizeDelta.y = std::max(layout.Size().y, size);
}

float UiText::Typeset(const UiRect& rect) {
  const Vec2 room = rect.Size();
  if (!wrap) {
    layout.Set(text, {.font = font, .size = size});
    return layout.Size().x > room.x ? room.x / layout.Size().x : 1;
  }
  for (float scale = 1;; scale *= kShrinkStep) {
    // The lines are drawn at `scale`, so they may be set wider: a room of 300 at 0.92 wraps at
    // about 326. A fitted height accepts the first try, and otherwise the loop ends at about 0.29
    // at the latest.
    layout.Set(text, {.font = font, .size = size, .wrapWidth = room.x / scale});
    if (fitHeight || layout.Size().y * scale <= room.y || scale < kSmallest) return scale;
  }
}

void UiText::Draw(Painter& painter, const UiRect& rect, Color tint) {
  if (text.empty() || rect.Size().x <= 0) return;
  const float scale = Typeset(rect);
  TextPaint paint{
      .color = tint, .outline = outline, .align = align, .verticalAlign = verticalAlign};

  std::vector<Color> colors;
  // The comparison ignores colours left from an earlier text, even if none have been set since.
  if (!characterColors.empty() && coloredText == text) {
    colors.assign(text.size(), color.WithAlpha(1));
    for (const auto& [index, characterColor] : characterColors) colors[index] = characterColor;
    paint.color = Color().WithAlpha(tint.a);
    paint.characterColors = colors;
  }
  // Divided by the scale because the transform below multiplies by it.
  const Rect box{rect.LocalRect().min / scale, rect.LocalRect().max / scale};
  layout.Draw(painter, box, transform.ToWorld() * Affine::Of({}, 0, Vec2(scale)), paint);
}

}  // namespace brumax
