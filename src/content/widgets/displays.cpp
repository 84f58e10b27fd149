/*
 * Builds the things that are looked at, mostly by laying tinted kit parts over one another.
 * Surface, Image and Label are the bases for the others. Where a widget has layers, its handle may
 * pair the outer frame with an inner component, so that placing it moves the whole while the arrow
 * reaches the part that changes. Badge and NewsLine also take on components that move them.
 */
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"

namespace brumax {

Widget<UiImage> Surface(GameObject& parent, std::string_view part, Color color) {
  const auto image = Box(parent, std::string(part)).With<UiImage>().Tint(color);
  image->sprite = Theme::Kit(part);
  return image;
}

Widget<UiImage> Panel(GameObject& parent) {
  const auto panel = Surface(parent, "panel");
  panel->blocksPointer = true;
  return panel;
}

Widget<UiImage> Card(GameObject& parent) { return Surface(parent, "card"); }
Widget<UiImage> Well(GameObject& parent) { return Surface(parent, "inset"); }

Widget<UiImage> Cover(GameObject& parent, Color color) {
  constexpr float kBeyondAnyScreen = 4000;
  // Margins of -4000 push each edge 4000 past the parent's, which covers the screen even from
  // inside a safe area.
  const auto cover =
      Box(parent, "Cover").Fill(-kBeyondAnyScreen).Floating().With<UiImage>().Tint(color);
  cover->blocksPointer = true;
  return cover;
}

Widget<UiImage> Image(GameObject& parent, const Sprite* sprite, Vec2 size) {
  const auto image = Box(parent, "Image").Size(size.x, size.y).With<UiImage>();
  image->sprite = sprite;
  image->preserveAspect = true;
  return image;
}

Widget<UiImage> Icon(GameObject& parent, std::string_view part, float size) {
  return Image(parent, Theme::Kit(part), Vec2(size)).Named("Icon");
}

Widget<UiText> Label(GameObject& parent, std::string text, TextStyle style, TextAlign align) {
  const auto label = Box(parent, "Label").Size(0, 0).With<UiText>().Tint(style.color);
  label->text = std::move(text);
  label->font = style.font;
  label->size = style.size;
  label->outline = style.outline;
  label->align = align;
  label->fitWidth = label->fitHeight = true;
  return label;
}

Widget<UiText> Paragraph(GameObject& parent, std::string text, TextStyle style, TextAlign align) {
  // Only the width stops fitting here; Label's fitHeight stays on, so the height follows the
  // wrapped lines.
  const auto paragraph = Label(parent, std::move(text), style, align).FillWidth();
  paragraph->wrap = true;
  return paragraph;
}

Widget<UiText> Ribbon(GameObject& parent, std::string title) {
  const auto ribbon = Surface(parent, "ribbon").Size(420, 72);
  // The frame is the banner's and the component the label's: Size acts on the banner, Tint on the
  // text.
  return {ribbon.Frame(),
          *Label(ribbon, std::move(title), kTitleText.Sized(46)).FillWidth(56).FillHeight()};
}

Widget<UiText> Counter(GameObject& parent, std::string_view icon, std::string text) {
  const auto counter = Box(parent, "Counter").Size(164, 52);
  Surface(counter, "pill").FillWidth(14, 0).FillHeight(5);
  Icon(counter, icon, 52).At(kLeft);
  return {counter.Frame(),
          *Label(counter, std::move(text), kHeadingText.Sized(32)).FillWidth(54, 16).FillHeight()};
}

Widget<UiImage> Bar(GameObject& parent, Color color) {
  const auto back = Surface(parent, "bar_back").Named("Bar").Size(300, 26);
  return {back.Frame(), *Surface(back, "bar_fill", color).FillWidth(5).FillHeight(3)};
}

Widget<UiSlider> ProgressBar(GameObject& parent, Color color) {
  const auto bar = Bar(parent, color);
  bar->fillAmount = 0;
  // Bar's handle stands for the back's object, so the slider is added there and not to the fill.
  const auto slider = bar.With<UiSlider>();
  slider->fill = bar;
  slider->interactable = false;
  return slider;
}

Widget<UiImage> Badge(GameObject& parent) {
  const auto badge = Surface(parent, "disc", Theme::kInk).Named("Badge").Floating().Size(36, 36);
  Surface(badge, "disc", Theme::kHealth).Fill(3);
  Label(badge, "!", kBodyText.Sized(24));
  // The middle lies 6 in from the corner both ways, so of the radius of 18, 12 stick out.
  badge.CenteredAt(kTopRight, {-6, -6}).With<Pulse>();
  return badge;
}

Widget<StackLayout> NewsLine(GameObject& parent, std::string_view icon, const char* sound,
                             float top) {
  const auto line = Row(parent, 12).Height(64).CenteredAt(kTop, {0, -top}).Hidden();
  line->padding = {110, 0};
  // Activating the line starts both: Entrance sounds and fades it in, Toast counts down to hide
  // it.
  line.With<Entrance>()->sound = sound;
  line.With<Toast>();
  Surface(line, "streak", Theme::kInk.WithAlpha(0.75f)).Floating();
  Icon(line, icon, 56);
  return line;
}

}  // namespace brumax
