/*
 * Redeems typed codes. Typing is filtered down to letters and digits, `GetInput` hands the text to
 * `CompareAnswer`, and that either raises `OnRefused` or pays through the `ShopManager`. Whether a
 * pack was taken is kept in `SecureStore` under its `PackName`; an entry's `status` is a copy of
 * that.
 */
#include "profile/rewards/unlock_codes.h"

#include <cctype>

#include "engine/storage/preferences.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/shop_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void UnlockCodes::OnFirstFrame() {
  shopManager = gameObject.GetComponent<ShopManager>();
  _InputField->onValueChanged.Add(this, &UnlockCodes::KeepLettersAndDigits);
  for (RedeemCode& entry : redeemCodes) {
    entry.status = SecureStore::GetString(entry.PackName, keys::kNotGiven);
  }
}

void UnlockCodes::GetInput() {
  if (_InputField->Text().empty()) return;
  CompareAnswer(_InputField->Text());
  ClearText();
}

void UnlockCodes::CompareAnswer(const std::string& guess) {
  // The match is exact, case included, and the first entry wins if two share a code.
  const auto entry = std::ranges::find(redeemCodes, guess, &RedeemCode::Code);
  if (entry != redeemCodes.end()) {
    // Another window of the game may have taken it since this menu opened.
    Preferences::Refresh();
    entry->status = SecureStore::GetString(entry->PackName, keys::kNotGiven);
  }
  if (entry == redeemCodes.end() || entry->status == keys::kGiven) {
    return OnRefused.Raise(entry != redeemCodes.end());
  }
  entry->status = keys::kGiven;
  SecureStore::SetString(entry->PackName, keys::kGiven);
  // A gem pack ends here: its gold and ticket amounts are ignored, and `Alert` isn't shown.
  if (entry->isGem) return shopManager->AddGem(float(entry->gemAmount));

  shopManager->AddGold(float(entry->goldAmount));
  shopManager->AddSpinTicket(entry->ticketAmount);
  Alert->SetActive(true);
  GoldGiven->text = std::to_string(entry->goldAmount);
  WheelTicketGiven->text = std::to_string(entry->ticketAmount);
  PackName->text = entry->PackName;
}

void UnlockCodes::ClearText() { _InputField->SetText(""); }

void UnlockCodes::UnlockMonster(const std::string& monsterID) {
  SecureStore::SetBool(keys::MonsterUnlocked(monsterID), true);
}

// In UTF-8 each byte of a non-ASCII character is above 127, so such characters go whole. The field
// is rewritten only after a removal, so a text that is already filtered is left alone.
void UnlockCodes::KeepLettersAndDigits(const std::string& typed) {
  std::string kept = typed;
  if (std::erase_if(kept, [](unsigned char c) { return c > 127 || !std::isalnum(c); }) > 0) {
    _InputField->SetText(kept);
  }
}

}  // namespace brumax
