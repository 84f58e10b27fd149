// Brings the selected monster into a scene that has no game mode, when the scene asks for it.
#pragma once

#include "engine/core/game_object.h"
#include "profile/roster/character_so.h"

namespace brumax {

class IntoTimelineHandler;
class PlayerController;

class CharacterSpawner : public Component {
 public:
  Ref<IntoTimelineHandler> introCutscene;
  // Used only when there is no roster.
  Roster characters;
  int selectedCharacterIndex = 0;

  PlayerController& SpawnCharacter();

 private:
  Ref<CharacterSO> selectedCharacterSO;
  Ref<PlayerController> playerController;
};

}  // namespace brumax
