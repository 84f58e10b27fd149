/*
 * Opens a data folder with an Engine in the test's own process, runs one frame and then the
 * action. The Engine is gone again when WithProfile returns, so a Game can be started on the
 * folder afterwards.
 */
#include "journeys/driver/profile.h"

#include "content/scenes/persistent_objects.h"
#include "engine/engine.h"
#include "profile/roster/character_manager.h"

namespace brumax {

void WithProfile(const std::string& dataFolder, const std::function<void()>& action) {
  Engine engine({.dataFolder = dataFolder});
  CreatePersistentObjects();
  engine.Frame();
  action();
}

void PrepareMonster(const std::string& dataFolder, const std::string& id, int level) {
  WithProfile(dataFolder, [&] {
    CharacterManager& roster = *CharacterManager::Instance();
    CharacterSO& monster = *Ref(roster.GetMonsterByID(id));
    monster.Unlock();
    while (monster.monsterData.Level < level) monster.LevelUp();
    const auto& all = roster.GetCharacters();
    // Selection goes by position, so the third character is selected as 2.
    roster.SelectCharacter(int(std::ranges::find(all, id, &CharacterSO::ID) - all.begin()));
  });
}

}  // namespace brumax
