// Brings the monster in as the story scene is created. Build it after the spawn points.
#pragma once

#include "battle/modes/effects/fight_texts.h"
#include "battle/modes/spawning/character_spawner.h"

namespace brumax {

class StoryOpening : public Component {
 public:
  Ref<CharacterSpawner> spawner;

 private:
  void OnCreate() override { ShowTextsOver(spawner->SpawnCharacter()); }
};

}  // namespace brumax
