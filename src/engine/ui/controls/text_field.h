// One line of typed text. A click, Enter or the first letter starts the editing; Enter, Escape or a
// touch elsewhere ends it. The text is always valid UTF-8 without control characters.
#pragma once

#include "engine/ui/controls/ui_control.h"

namespace brumax {

class UiText;

class TextField : public UiControl {
 public:
  Ref<UiText> label;
  // Both optional: shown while the field is empty, and while it is being edited.
  Ref<GameObject> placeholder, caret;
  // In characters.
  int maxLength = 32;
  // Each editing starts with the whole text chosen, so that the first key replaces it.
  bool replacesOnEdit = false;
  // `onSubmit` comes after `onEndEdit`, when Enter ended the editing.
  Event<const std::string&> onValueChanged, onEndEdit, onSubmit;

  const std::string& Text() const { return text; }
  void SetText(std::string_view newText);
  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();
  // Takes this frame's keys. The engine calls it.
  void Edit();

  void OnSubmit() override { BeginEditing(); }
  bool OnTyped() override;
  void OnLateFrame() override;
  void OnDisable() override { EndEditing(); }

 private:
  std::string text;
  bool replacing = false;
};

}  // namespace brumax
