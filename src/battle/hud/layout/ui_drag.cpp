/*
 * Lets the pointer move a double while the real control stays put until `SaveSettings`. Pointer
 * events record a position and whether a drag is on; `OnFrame` does the moving. Enabling copies
 * the real control, so unsaved moves are dropped when the editor is reopened.
 */
#include "battle/hud/layout/ui_drag.h"

#include "battle/hud/layout/control_buttons.h"
#include "battle/hud/layout/hud_edit_manager.h"
#include "engine/render/screen.h"

namespace brumax {
namespace {

void CopyLayout(const GameObject& from, GameObject& to) {
  to.GetComponent<UiRect>()->SetAnchoredPosition(from.GetComponent<UiRect>()->AnchoredPosition());
  to.transform.SetLocalScale(from.transform.LocalScale());
}

bool CanEdit() { return HudEditManager::Instance() && HudEditManager::Instance()->canEdit; }

}  // namespace

void UI_Drag::OnEnable() {
  // The editor may have been closed under a finger.
  startDrag = false;
  CopyLayout(*button, gameObject);
}

// Falls back, for values never saved, on the layout that `OnEnable` copied.
void UI_Drag::OnFirstFrame() { LoadControlLayout(RectOf(*this), buttonName); }

void UI_Drag::OnFrame() {
  // The mouse can leave the window; the control must not.
  if (startDrag) transform.SetPosition(glm::clamp(pointerPosition, Vec2(0), Screen::Size()));
}

void UI_Drag::OnPointerDown(const Pointer& pointer) {
  // Without this, a press that hasn't moved yet would send the control to where the last drag
  // ended.
  pointerPosition = pointer.position;
  StartDragUI();
}

void UI_Drag::StartDragUI() {
  if (!CanEdit()) return;
  startDrag = true;
  HudEditManager::Instance()->SelectButton(*this);
  HudEditManager::Instance()->changesMade = true;
}

void UI_Drag::StopDragUI() {
  if (CanEdit()) startDrag = false;
}

void UI_Drag::UpdateGameUI() { CopyLayout(gameObject, *button); }

void UI_Drag::SaveSettings() {
  UpdateGameUI();
  SaveControlLayout(RectOf(*this), buttonName);
}

void UI_Drag::ResetSettings() {
  RectOf(*this).SetAnchoredPosition(defaultPosition);
  transform.SetLocalScale({1, 1, 0});
  SaveSettings();
}

}  // namespace brumax
