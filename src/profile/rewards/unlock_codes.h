// Gift codes, each good for one pack once. It sits on the `ShopManager`'s object.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class ShopManager;
class TextField;
class UiText;

struct RedeemCode {
  std::string PackName;  // also its stored key
  std::string Code;
  int goldAmount = 0, ticketAmount = 0;
  // Gems, in place of gold and tickets.
  bool isGem = false;
  int gemAmount = 0;
  std::string status;
};

class UnlockCodes : public Component {
 public:
  Ref<TextField> _InputField;
  // The pop-up for a gold pack, and its texts.
  Ref<GameObject> Alert;
  Ref<UiText> GoldGiven, WheelTicketGiven, PackName;
  std::vector<RedeemCode> redeemCodes;
  // A code that grants nothing: true if it was used before, false if there is no such code.
  Event<bool> OnRefused;

  void OnFirstFrame() override;

  // Tries what is in the field, and empties it.
  void GetInput();
  void CompareAnswer(const std::string& guess);
  void ClearText();
  // Under the older roster scheme.
  void UnlockMonster(const std::string& monsterID);

 private:
  void KeepLettersAndDigits(const std::string& typed);

  Ref<ShopManager> shopManager;
};

}  // namespace brumax
