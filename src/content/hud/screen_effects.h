// What a battle lays over its world, apart from the HUD.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class PopUpTextManager;
class ScreenFadeTransitor;

ScreenFadeTransitor& AddScreenFade(GameObject& root);
PopUpTextManager& AddPopUpTexts(GameObject& root);

}  // namespace brumax
