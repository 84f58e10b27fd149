/*
 * Works out a control's state on each call, from the groups around it and from what the current
 * `Ui` has hovered, focused or being edited.
 */
#include "engine/ui/controls/ui_control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui.h"

namespace brumax {

bool UiControl::IsInteractable() const {
  for (const Transform* at = &transform; at; at = at->Parent()) {
    const auto* group = at->gameObject.GetComponent<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

bool UiControl::IsHovered() const { return Ui::current->router.Hovered() == this; }
bool UiControl::HasFocus() const {
  // A field being edited takes the focus from whatever the navigator holds.
  const TextField* edited = Ui::EditedField();
  return this == (edited ? edited : Ui::current->navigator.Focused());
}

}  // namespace brumax
