/*
 * Stores a control's anchored position and scale in `Preferences` under keys made from its button
 * name, and reads them back with the current values as defaults. Two controls with the same name
 * share one layout.
 */
#include "battle/hud/layout/control_buttons.h"

#include "engine/storage/preferences.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void LoadControlLayout(UiRect& control, const std::string& buttonName) {
  const Vec2 at = control.AnchoredPosition();
  control.SetAnchoredPosition({Preferences::GetFloat(keys::ControlXpos(buttonName), at.x),
                               Preferences::GetFloat(keys::ControlYpos(buttonName), at.y)});
  const float scale =
      Preferences::GetFloat(keys::ControlScale(buttonName), control.transform.LocalScale().x);
  // One number is stored for the scale, that of x, and it sets y too.
  control.transform.SetLocalScale({scale, scale, 0});
}

void SaveControlLayout(const UiRect& control, const std::string& buttonName) {
  Preferences::SetFloat(keys::ControlXpos(buttonName), control.AnchoredPosition().x);
  Preferences::SetFloat(keys::ControlYpos(buttonName), control.AnchoredPosition().y);
  Preferences::SetFloat(keys::ControlScale(buttonName), control.transform.LocalScale().x);
}

}  // namespace brumax
