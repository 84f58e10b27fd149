/*
 * Types out a boss's lines and then offers a replay. `Activate` picks the boss and goes through
 * `ReadAgain` and `PlayDialog` to `Speak`, which waits for `PlayLines` of the base class.
 * `CloseDialogBox` stops whatever is still being typed.
 */
#include "battle/hud/dialog.h"

#include "engine/anim/timeline.h"
#include "engine/ui/ui_text.h"

namespace brumax {

void Dialog::Activate(BossType getBossType) {
  gameObject.SetActive(true);
  boss = getBossType;
  // Closing in mid-line leaves this set, and `PlayLines` starts no line while it is.
  typing = false;
  ReadAgain();
}

void Dialog::ReadAgain() {
  RestartButton->SetActive(false);
  DialogBoxText->text.clear();
  PlayDialog();
}

void Dialog::PlayDialog() {
  currentBossDialog = bossDialogs.at(size_t(boss));
  OnDialogStarted.Raise(boss);
  StartRoutine(Speak());
}

Routine Dialog::Speak() {
  constexpr float kLeadIn = 1;
  co_await Seconds(kLeadIn);
  co_await PlayLines(currentBossDialog.TextSequence);
  ClearText();
  RestartButton->SetActive(true);
}

void Dialog::CloseDialogBox() {
  StopAllRoutines();
  PlayCutscene();
  gameObject.SetActive(false);
}

void Dialog::PlayCutscene() {
  if (Ref<Timeline>* cutscene = CutsceneOf(boss)) (*cutscene)->Play();
}

Ref<Timeline>* Dialog::CutsceneOf(BossType bossType) {
  // Indexed by `BossType`, so the order must match the enum; a value past the end gets null.
  Ref<Timeline>* const byType[] = {&hollowMechCutscene, &marrowmawCutscene, &mechaZorvathCutscene,
                                   &ZorvathCutScene,    &BramokCutScene,    &VoidHydraCutScene};
  return size_t(bossType) < std::size(byType) ? byType[size_t(bossType)] : nullptr;
}

}  // namespace brumax
