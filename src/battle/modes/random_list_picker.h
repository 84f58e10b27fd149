// A shuffle bag of the indices 0 .. lenght - 1: each comes once before any comes again.
#pragma once

#include <vector>

namespace brumax {

class RandomListPicker {
 public:
  explicit RandomListPicker(int lenght = 0) { Initialise(lenght); }

  // Adds a full set of indices to what is in the bag.
  void Initialise(int newLenght);
  // Throws for a bag of length 0.
  int GetRandomIndex();
  // 0 before the first draw.
  int GetLastIndex() const { return lastIndex; }
  // A full bag again; 0 keeps the length.
  void Reset(int newLenght);

 private:
  int lenght = 0;
  int lastIndex = 0;
  std::vector<int> availableIndex;
};

}  // namespace brumax
