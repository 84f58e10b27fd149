/*
 * Shows the stored name, and saves a new one under the key the lobby reads for the nickname.
 */
#include "multiplayer/lobby/username.h"

#include <utf8.h>

#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_text.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

constexpr size_t kShortestName = 3;  // in UTF-16 code units

}  // namespace

void Username::OnFirstFrame() {
  userName->text = Preferences::GetString(keys::kUserName, "UserName");
}

void Username::SetUsername(const std::string& /*name*/) {
  userName->text = _InputField->Text();
  Preferences::SetString(keys::kUserName, userName->text);
}

void Username::EnableStartButton() {
  // Malformed bytes are replaced first, as utf8to16 throws on them. A character outside the basic
  // plane counts as two units, so an emoji and one letter are enough.
  const std::u16string name = utf8::utf8to16(utf8::replace_invalid(_InputField->Text()));
  startButton->SetActive(name.size() >= kShortestName);
}

}  // namespace brumax
