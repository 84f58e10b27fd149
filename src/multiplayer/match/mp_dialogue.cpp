/*
 * Waits until every player has the ready property, then types the opening lines after a short
 * pause. Reaching the last line and skipping both end in EndDialog, which tells listeners to
 * begin.
 */
#include "multiplayer/match/mp_dialogue.h"

#include "engine/ui/ui_text.h"
#include "multiplayer/net/player_network_util.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr float kLeadIn = 1;

}  // namespace

void MP_Dialogue::OnPlayerPropertiesUpdate(const PlayerRef&) {
  // Any property change of any player lands here, so the flag keeps later ones from starting the
  // dialogue again.
  if (isDialogueStarted || !PlayerNetworkUtil::AllPlayerContainsKey(properties::kReady)) return;
  isDialogueStarted = true;
  StartDialog();
}

void MP_Dialogue::StartDialog() {
  infoMessage->SetActive(false);
  StartRoutine(Speak());
}

Routine MP_Dialogue::Speak() {
  co_await Seconds(kLeadIn);
  DialogBox->SetActive(true);
  DialogBoxText->text.clear();
  co_await PlayLines(startSeq);
  EndDialog();
}

void MP_Dialogue::SkipButton() {
  // Without this, Speak would run on to its own EndDialog and raise OnDialogEnd a second time.
  StopAllRoutines();
  EndDialog();
}

void MP_Dialogue::EndDialog() {
  startBattle = true;
  DialogBox->SetActive(false);
  GameUI->SetActive(true);
  OnDialogEnd.Raise();
}

}  // namespace brumax
