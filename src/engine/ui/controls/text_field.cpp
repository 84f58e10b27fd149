/*
 * Filters and stores a field's text and runs its editing, with `Ui::current->editing` naming the
 * one field being edited. Keys come in through `OnTyped`, which starts the editing, or through
 * `Edit` while it runs; either way the old text and the new keys go through `SetText` together.
 */
#include "engine/ui/controls/text_field.h"

#include <utf8.h>

#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void TextField::SetText(std::string_view newText) {
  std::u32string kept;
  for (const char32_t letter : utf8::utf8to32(utf8::replace_invalid(std::string(newText)))) {
    const bool isControl = letter < 0x20 || (letter >= 0x7f && letter < 0xa0);
    // Typed text is appended to the old with its backspaces still in it: "ab" and then backspace,
    // "c" make "ac".
    if (letter == '\b' && !kept.empty()) kept.pop_back();
    if (!isControl && int(kept.size()) < maxLength) kept += letter;
  }
  const std::string cleaned = utf8::utf32to8(kept);
  if (label) label->text = cleaned;
  if (std::exchange(text, cleaned) != cleaned) onValueChanged.Raise(cleaned);
}

bool TextField::IsEditing() const { return Ui::current->editing == this; }

void TextField::BeginEditing() {
  // Noted only as an editing starts, so that a repeated call doesn't make the next key replace
  // what was just typed.
  if (!IsEditing()) replacing = replacesOnEdit;
  Ui::StopEditingUnless(this);
  Ui::current->editing = this;
}

void TextField::EndEditing() {
  if (!IsEditing()) return;
  // Cleared first, so that handlers find the editing over and a nested call returns at once.
  Ui::current->editing = nullptr;
  onEndEdit.Raise(std::string(text));
}

void TextField::Edit() {
  const auto wentDown = [](const char* path) { return Input::WentDown(Control(path)); };
  if (!Input::Typed().empty()) {
    SetText((std::exchange(replacing, false) ? "" : text) + Input::Typed());
  }
  const bool entered = wentDown("<Keyboard>/enter") || wentDown("<Keyboard>/numpadEnter") ||
                       wentDown("<Gamepad>/buttonSouth");
  const bool left = wentDown("<Keyboard>/escape") || wentDown("<Keyboard>/tab") ||
                    wentDown("<Gamepad>/buttonEast");
  if (entered || left || !IsInteractable()) EndEditing();
  if (entered) onSubmit.Raise(std::string(text));
}

bool TextField::OnTyped() {
  BeginEditing();
  Edit();
  return true;
}

void TextField::OnLateFrame() {
  if (placeholder) placeholder->SetActive(text.empty() && !IsEditing());
  if (!caret) return;
  caret->SetActive(IsEditing() && std::fmod(Time::UnscaledNow(), 1) < 0.6);
  caret->transform.SetPosition(label->EndOfText());
}

}  // namespace brumax
