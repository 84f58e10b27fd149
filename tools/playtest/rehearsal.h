// Power cuts on purpose, for the tests that prove a profile survives them.
#pragma once

#include <string>

namespace brumax {

struct RehearsalOptions {
  int killAtStep = 0;     // dies before that flush or rename of a stored file, counted from 1
  int killAfterMs = 0;    // dies that long after the start
  std::string snapshots;  // receives a copy of the stored files after each change, and at the end
                          // the number of flushes and renames in `steps`
};

// Made before the engine and ended after it, so that the last snapshot holds what the game stored
// as it quit.
class Rehearsal {
 public:
  Rehearsal(RehearsalOptions options, std::string dataFolder);
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;
  ~Rehearsal();

  // After each frame.
  void TakeSnapshot();

 private:
  RehearsalOptions options;
  std::string dataFolder, lastStored;
  int taken = 0, steps = 0;
};

}  // namespace brumax
