/*
 * Chooses the monster, creates it at a marker, and then starts the opening cutscene on the
 * animator found in the new instance, with that monster's own intro clip.
 */
#include "battle/modes/spawning/character_spawner.h"

#include "battle/actors/player_controller.h"
#include "battle/modes/spawning/into_timeline_handler.h"
#include "battle/modes/spawning/monster_spawning.h"
#include "engine/anim/animator.h"

namespace brumax {

PlayerController& CharacterSpawner::SpawnCharacter() {
  selectedCharacterSO = ChosenCharacter(characters, selectedCharacterIndex);
  playerController = SpawnAtMarker(*selectedCharacterSO);
  const Ref<Animator> animator = playerController->gameObject.GetComponentInChildren<Animator>();
  introCutscene->Play(*animator, selectedCharacterSO->introAnimClip);
  return *playerController;
}

}  // namespace brumax
