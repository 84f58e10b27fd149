/*
 * Turns door commands into animation clips and ties each listed door to the start and end of a
 * battle.
 */
#include "battle/modes/arena/battle_door.h"

#include "battle/modes/arena/battle_system.h"
#include "engine/anim/clip_player.h"

namespace brumax {

void DoorAnims::OnCreate() { anim = gameObject.GetComponent<ClipPlayer>(); }

void DoorAnims::CloseDoor() { anim->Play(closeAnimation); }

void DoorAnims::OpenDoor() { anim->Play(openAnimation); }

void BattleDoor::OnFirstFrame() {
  for (DoorAnims* door : doorAnims) {
    // The listener is registered under the door rather than this component, and captures the
    // pointer by value because the loop variable does not outlive the loop.
    battleSystem->OnBattleStarted.Add(door, [door](Component&) { door->CloseDoor(); });
    battleSystem->OnBattleOver.Add(door, [door](Component&) { door->OpenDoor(); });
  }
}

}  // namespace brumax
