/*
 * Builds the two dialogs about prices, one that asks for confirmation and one that reports a lack
 * of currency, and binds them to components on the menu's managers. The door to the shop is passed
 * in, so the shop screen has to be built first.
 */
#include "content/menu/parts.h"
#include "content/widgets/motion.h"

namespace brumax {
namespace {

void AddConfirmation(MainMenu& menu) {
  const ModalWindow window = Modal(menu.dialogs, "Confirmation", "Confirm", {640, 320});
  auto& dialog = menu.managers.AddComponent<ConfirmationWindow>();
  dialog.confirmationDisplay = window.root;
  dialog.headerText = window.title;
  dialog.messageText = Paragraph(window.body, "", kBodyText.Sized(32)).FillHeight(0, 90);
  const auto buttons = Row(window.body).At(kBottom);
  // No closes the dialog by itself. Yes gets no handler here; it is handed to the
  // ConfirmationWindow bare.
  dialog.noButton = Button(buttons, "No", "No", Tone::Secondary).OnClick(Hiding(window.root));
  dialog.yesButton = Button(buttons, "Yes", "Yes", Tone::Confirm);
}

void AddFailure(MainMenu& menu, ShopDoor openShop) {
  const ModalWindow window = Modal(menu.dialogs, "Failure", "", {640, 420});
  window.panel.Object().GetComponent<Entrance>()->sound = "sound/ui_deny";
  auto& dialog = menu.managers.AddComponent<FailedWindow>();
  dialog.failedDisplay = window.root;
  dialog.headerText = window.title;
  dialog.goldImage = Sprites::Get("menu/packs#gold2");
  dialog.gemImage = Sprites::Get("menu/packs#gem420");
  dialog.energyImage = Sprites::Get("menu/packs#energy2");

  const auto column = Column(window.body);
  dialog.currencyImage = Image(column, dialog.gemImage, {200, 160});
  dialog.messageText = Paragraph(column, "", kBodyText.Sized(32));
  const auto more = Button(column, "More", "More?").Width(320).OnClick(Hiding(window.root));
  // Missing() is asked at the tap, so the shop opens at the currency of the latest failure. The
  // handler that hides this dialog was added first.
  more.OnClick([&dialog, openShop] { openShop(dialog.Missing()); });
  // The button's caption is a child object, handed over so that the dialog can change it.
  dialog.buttonText = more.Object().GetComponentInChildren<UiText>();
}

}  // namespace

void AddPriceDialogs(MainMenu& menu, ShopDoor openShop) {
  AddConfirmation(menu);
  AddFailure(menu, std::move(openShop));
}

}  // namespace brumax
