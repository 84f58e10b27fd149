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
// A framed portrait of whichever monster is in play.
Widget<UiImage> PlayerPortrait(GameObject& parent, float size);

// Top left.
void AddPlayerBars(GameObject& parent, SurvivalModeUI& bars);
// Hidden: the enemy last hit at the top, and the boss at the bottom, between the controls.
void AddEnemyBars(GameObject& parent, SurvivalModeUI& bars);

}  // namespace brumax
