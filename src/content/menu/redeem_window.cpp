/*
 * Reads the gift codes from data/economy.json into an UnlockCodes component, then builds the
 * window for typing a code and the one that shows what it gave. UnlockCodes does the checking;
 * this code supplies its widgets and the two messages for a refusal.
 */
#include "content/menu/parts.h"
#include "content/widgets/prizes.h"
#include "engine/core/data_node.h"
#include "profile/rewards/unlock_codes.h"

namespace brumax {
namespace {

RedeemCode ReadCode(const DataNode& record) {
  // The pack's name and the code are required. The rest default to nothing, so a record that adds
  // just goldAmount gives gold alone.
  return {.PackName = record.Get<std::string>("PackName"),
          .Code = record.Get<std::string>("Code"),
          .goldAmount = record.Get("goldAmount", 0),
          .ticketAmount = record.Get("ticketAmount", 0),
          .isGem = record.Get("isGem", false),
          .gemAmount = record.Get("gemAmount", 0)};
}

}  // namespace

UnlockCodes& AddRedeemWindow(MainMenu& menu, const Home& home) {
  auto& codes = menu.managers.AddComponent<UnlockCodes>();
  for (const DataNode& record : DataNode::Load("data/economy.json")["redeemCodes"].Items()) {
    codes.redeemCodes.push_back(ReadCode(record));
  }

  const ModalWindow window = Modal(menu.windows, "RedeemWindow", "Redeem a Code", {640, 370});
  const auto column = Column(window.body, 20);
  Paragraph(column, "Each code works once. Capitals matter.", kBodyText.Sized(24));
  const auto field = Field(column, "CodeField", "Gift code").Width(480);
  // Submitting from the field and pressing the button both end in GetInput. The text passed here
  // is ignored, as UnlockCodes has the field itself.
  field->onSubmit.Add(&codes, [&codes](const std::string&) { codes.GetInput(); });
  codes._InputField = field;
  codes.OnRefused.Add([used = menu.Telling("That code has been used already."),
                       wrong = menu.Telling("There is no such code. Capitals matter.")](
                          bool wasUsed) { (wasUsed ? used : wrong)(); });
  Button(column, "Submit", "Redeem", Tone::Confirm, "code").OnClick(codes, &UnlockCodes::GetInput);
  // The window is shown before editing begins, so the field is already active when it takes the
  // input.
  home.redeem.OnClick(Showing(window.root)).OnClick(*field, &TextField::BeginEditing);

  const PrizeWindow prize =
      AddPrizeWindow(menu.windows, "CodePrize", "", "menu/packs#gold4", "Great");
  prize.button.OnClick(Hiding(prize.root));
  codes.Alert = prize.root;
  codes.PackName = prize.title;
  codes.GoldGiven = Amount(prize.amounts, "gold", "", kTitleText);
  codes.WheelTicketGiven = Amount(prize.amounts, "ticket", "", kTitleText);
  return codes;
}

}  // namespace brumax
