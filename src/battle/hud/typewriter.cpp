/*
 * Types lines one at a time. `PlayLines` starts `PlayText` and waits until `CurrentText` is as
 * long as `FullText`, then pauses and clears; `typing` keeps a second run from starting a line
 * meanwhile.
 */
#include "battle/hud/typewriter.h"

#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

constexpr float kReadingSeconds = 2;

// In UTF-8, the bytes 0x80 to 0xBF continue a character.
bool ContinuesCharacter(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

Routine Typewriter::PlayLines(std::vector<std::string> lines) {
  for (size_t i = 0; i < lines.size() && !typing; ++i) {
    typing = true;
    FullText = lines[i];
    CurrentText.clear();
    StartRoutine(PlayText());
    while (CurrentText.size() != FullText.size()) co_await NextFrame();
    co_await Seconds(kReadingSeconds);
    ClearText();
    typing = false;
  }
}

Routine Typewriter::PlayText() {
  const std::string line = FullText;
  for (size_t length = 1; length <= line.size(); ++length) {
    // Skips lengths that would cut a character: a two-byte letter and a full stop show at lengths
    // 2 and 3, not at 1. At the full length the index reads the terminating null, which isn't
    // skipped, so the line completes.
    if (ContinuesCharacter(line[length])) continue;
    DialogBoxText->text = CurrentText = line.substr(0, length);
    OnLetterTyped.Raise();
    co_await Seconds(delay);
  }
}

void Typewriter::ClearText() {
  if (CurrentText.size() == FullText.size()) DialogBoxText->text.clear();
}

}  // namespace brumax
