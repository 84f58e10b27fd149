/*
 * Wraps the index around the sections, activates only the current one and shows its name.
 */
#include "profile/menus/switch_ui_section.h"

#include "engine/ui/ui_text.h"

namespace brumax {

void SwitchUiSection::OnEnable() { stageName->text = sections.at(currentSection)->name; }

void SwitchUiSection::Turn(int pages) {
  const int count = int(sections.size());
  if (count == 0) return;
  // In C++ a negative left side gives a negative remainder, hence the added count: back from 0 of
  // 4 is (0 - 1 + 4) % 4 = 3.
  currentSection = (currentSection + pages + count) % count;
  for (int i = 0; i < count; ++i) sections[i]->SetActive(i == currentSection);
  stageName->text = sections[currentSection]->name;
}

}  // namespace brumax
