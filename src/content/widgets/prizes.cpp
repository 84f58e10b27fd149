/*
 * Shows amounts with icons and builds the prize window: a modal with a picture before turning
 * rays, an empty row for amounts and a button beneath.
 */
#include "content/widgets/prizes.h"

#include "content/widgets/motion.h"
#include "profile/menus/rotate_rect_transform.h"

namespace brumax {

Widget<UiText> Amount(GameObject& parent, std::string_view icon, std::string text,
                      TextStyle style) {
  const auto row = Row(parent, 8).Height(style.size * 1.2f);
  Icon(row, icon, style.size * 1.1f);
  return {row.Frame(), *Label(row, std::move(text), style)};
}

void Radiance(GameObject& parent, float size, Color color) {
  Surface(parent, "glow", color.WithAlpha(0.45f)).Size(size, size).Floating();
  Surface(parent, "rays", color.WithAlpha(0.4f))
      .Size(size, size)
      .Floating()
      .With<RotateRectTransform>();
}

PrizeWindow AddPrizeWindow(GameObject& parent, std::string name, std::string title,
                           std::string_view picture, std::string button) {
  const ModalWindow window = Modal(parent, std::move(name), std::move(title), {520, 470});
  // Relies on the Entrance that Modal puts on the panel; the clip plays as the window opens.
  window.panel.Object().GetComponent<Entrance>()->sound = "sound/ui_reward";
  const auto stage = Box(window.body, "Stage").Height(200).At(kTop);
  Radiance(stage, 330);
  const auto image = Image(stage, Sprites::Get(picture), {230, 184});
  image.With<Pulse>()->amount = 0.03f;
  // The amounts start at 94, which leaves 22 above a button 72 high. The button's text is its name
  // too, so it is copied, not moved.
  return {window, image, Row(window.body, 40).At(kBottom, {0, 94}),
          Button(window.body, button, button, Tone::Confirm).At(kBottom)};
}

}  // namespace brumax
