/*
 * Draws indices at random without putting them back, and refills the bag to the current length
 * when a draw finds it empty.
 */
#include "battle/modes/random_list_picker.h"

#include "engine/core/random.h"

namespace brumax {

void RandomListPicker::Initialise(int newLenght) {
  lenght = newLenght;
  for (int index = 0; index < lenght; ++index) availableIndex.push_back(index);
}

int RandomListPicker::GetRandomIndex() {
  if (availableIndex.empty()) Initialise(lenght);
  const int position = Random::Range(0, int(availableIndex.size()));
  lastIndex = availableIndex.at(position);
  // With 0, 1 and 2 in the bag, drawing 1 leaves 0 and 2 for the next two draws.
  availableIndex.erase(availableIndex.begin() + position);
  return lastIndex;
}

void RandomListPicker::Reset(int newLenght) {
  availableIndex.clear();
  Initialise(newLenght != 0 ? newLenght : lenght);
}

}  // namespace brumax
