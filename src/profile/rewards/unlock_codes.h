// Gift codes, each good for one pack once. A wrong or used code gets no answer. It sits on the
// `ShopManager`'s object.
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
