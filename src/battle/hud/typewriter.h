// Base of the dialogue boxes: it types lines out letter by letter, in game time.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class Typewriter : public Component {
 public:
  Ref<UiText> DialogBoxText;
  // After each letter.
  float delay = 0.1f;
  Event<> OnLetterTyped;

  // Empties the box, but only if the line is complete.
  void ClearText();

 protected:
  // Types each line, leaves it for two seconds and clears it. It ends at once if a line is already
  // being typed. Stop it with `StopAllRoutines`.
  Routine PlayLines(std::vector<std::string> lines);
  // Types `FullText`.
  Routine PlayText();

  std::string FullText, CurrentText;
  bool typing = false;
};

}  // namespace brumax
