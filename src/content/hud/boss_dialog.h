// The box in which a boss speaks.
#pragma once

#include "battle/hud/dialog.h"
#include "content/widgets/widgets.h"

namespace brumax {

// Hidden, with every boss's lines, name and portrait. The scene sets the cutscenes:
//   *dialog.CutsceneOf(type) = placed.cutscene;
Dialog& AddBossDialog(GameObject& parent);

// The strip along the bottom that a `Typewriter` types into, with a tick for each letter.
struct SpeechBox {
  Widget<UiImage> panel;
  Widget<UiImage> portrait;
  Widget<UiText> speaker;
};
SpeechBox AddSpeechBox(GameObject& parent, Typewriter& typewriter);

}  // namespace brumax
