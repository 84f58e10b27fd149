// How prices and prizes are shown.
#pragma once

#include "content/widgets/widgets.h"

namespace brumax {

// An icon with an amount beside it.
Widget<UiText> Amount(GameObject& parent, std::string_view icon, std::string text,
                      TextStyle style = kHeadingText);
// Slowly turning rays, to go behind a prize.
void Radiance(GameObject& parent, float size, Color color = Theme::kGold);

// A window that celebrates a prize.
struct PrizeWindow : ModalWindow {
  Widget<UiImage> picture;
  // Empty; for the amounts.
  Widget<StackLayout> amounts;
  // It has no action yet.
  Widget<UiButton> button;
};
PrizeWindow AddPrizeWindow(GameObject& parent, std::string name, std::string title,
                           std::string_view picture, std::string button);

}  // namespace brumax
