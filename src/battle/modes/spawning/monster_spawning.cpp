/*
 * Settles which monster the player gets, and instantiates its prefab at a marker.
 */
#include "battle/modes/spawning/monster_spawning.h"

#include "battle/modes/spawning/spawn_point.h"
#include "profile/roster/character_manager.h"

namespace brumax {

CharacterSO& ChosenCharacter(const Roster& fallback, int fallbackIndex) {
  const Ref<CharacterManager> roster = CharacterManager::Instance();
  return roster ? *roster->GetSelectedCharacter() : *fallback.at(fallbackIndex);
}

PlayerController& SpawnAtMarker(const CharacterSO& character) {
  // The manager must have collected its markers by now, and a scene with no MainCharacter marker
  // makes this throw.
  const auto marker = SpawnPointManager::Instance()->GetRandomSpawnPoint(SpawnType::MainCharacter);
  return TemplateOf<PlayerController>(character.playerController)
      .Instantiate(marker->GetSpawnPosition());
}

}  // namespace brumax
