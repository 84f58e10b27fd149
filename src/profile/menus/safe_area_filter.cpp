/*
 * Sets the rect's anchors, once on creation, by dividing the safe area's corners by the screen
 * size.
 */
#include "profile/menus/safe_area_filter.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace brumax {

void SafeAreaFilter::OnCreate() {
  UiRect& rect = RectOf(*this);
  rect.anchorMin = Screen::SafeArea().min / Screen::Size();
  rect.anchorMax = Screen::SafeArea().max / Screen::Size();
  rect.LayOut();
}

}  // namespace brumax
