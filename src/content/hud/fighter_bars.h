// The portraits and bars of those who fight.
#pragma once

#include "battle/hud/zesty_fill_bar.h"
#include "content/widgets/widgets.h"

namespace brumax {

class SurvivalModeUI;

// The main component is the picture, which has no sprite yet. Portraits are drawn facing left.
Widget<UiImage> PortraitFrame(GameObject& parent, float size, bool faceRight = false);
// A bar with a pale trail behind what it has just lost. It starts full.
Widget<ZestyFillBar> TrailingBar(GameObject& parent, Color color);
// The same look, for code that simply sets the fill's `fillAmount`.
Widget<UiImage> TrailingFill(GameObject& parent, Color color);
// A framed portrait of whichever monster is in play.
Widget<UiImage> PlayerPortrait(GameObject& parent, float size);

struct BossBars {
  Widget<> root;
  Widget<UiImage> special;
  // Empty, for either kind of trailing bar to fill.
  Widget<> healthSlot;
  Widget<UiText> name;
};
// `offset` is from the middle of the parent's bottom edge.
BossBars AddBossBars(GameObject& parent, Vec2 offset);

// Top left.
void AddPlayerBars(GameObject& parent, SurvivalModeUI& bars);
// Hidden: the enemy last hit at the top, and the boss at the bottom, between the controls.
void AddEnemyBars(GameObject& parent, SurvivalModeUI& bars);

}  // namespace brumax
