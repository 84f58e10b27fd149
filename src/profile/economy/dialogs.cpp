/*
 * Fills in the two shared dialogues and shows them. Whoever sells something opens the confirmation
 * with its own action, or the failure window with the currency and the amount that is missing.
 * Opening the failure window closes the confirmation, so the two don't overlap.
 */
#include "profile/economy/dialogs.h"

#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void ConfirmationWindow::Open(std::string message, const Object& owner,
                              std::function<void()> confirm) {
  // Without this the actions of earlier openers would stay on the button, and one press would run
  // them all.
  yesButton->onClick.Clear();
  confirmationDisplay->SetActive(true);
  messageText->text = std::move(message);
  yesButton->onClick.Add(&owner, std::move(confirm));
}

void ConfirmationWindow::Close() { confirmationDisplay->SetActive(false); }

void FailedWindow::Open(Currency currency, float shortfall) {
  struct Wording {
    const Sprite* picture;
    const char *name, *inMessage;
  };
  const Wording wordings[] = {
      {goldImage, "Gold", "Gold"}, {gemImage, "Gem", "Gem"}, {energyImage, "Energy", "energy"}};
  // The enum value is the row number, so the rows must keep the order of `Currency`: Gold, Gem,
  // Energy.
  const Wording& wording = wordings[int(currency)];

  // Remembered for Missing, so that a later step can tell which currency to offer.
  missing = currency;
  // A scene may have no confirmation window, and then there is nothing to close.
  if (ConfirmationWindow::Instance()) ConfirmationWindow::Instance()->Close();
  failedDisplay->SetActive(true);
  currencyImage->sprite = wording.picture;
  headerText->text = fmt::format("Need more {}?", wording.name);
  messageText->text =
      fmt::format("You need {} more {}!.", NumberText(shortfall), wording.inMessage);
  buttonText->text = fmt::format("More {}?", wording.name);
}

}  // namespace brumax
