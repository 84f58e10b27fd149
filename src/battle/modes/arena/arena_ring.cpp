/*
 * Shuts the doors and enables the spawner on the monster's entry, then reverses both once the
 * spawner reports it has finished.
 */
#include "battle/modes/arena/arena_ring.h"

namespace brumax {

Routine ArenaRing::Fight() {
  // Walking through the trigger again must not start a second fight.
  entry->OnPlayerEnterTrigger.RemoveAll(this);
  for (DoorAnims* door : doors) door->CloseDoor();
  spawner->SetEnabled(true);
  co_await Until([this] { return spawner->IsFinished(); });
  spawner->SetEnabled(false);
  for (DoorAnims* door : doors) door->OpenDoor();
  OnWon.Raise();
}

}  // namespace brumax
