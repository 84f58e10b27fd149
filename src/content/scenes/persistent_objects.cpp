#include "content/scenes/persistent_objects.h"

#include "content/templates/cast/monsters.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/roster/character_manager.h"

namespace brumax {
namespace {

void BuildCharacterManager(GameObject& object) {
  Roster roster = ReadRoster();
  for (const auto& monster : roster) monster->playerController = MonsterTemplate(*monster);
  object.AddComponent<CharacterManager>().monsterSOList = std::move(roster);
}

void BuildInternetManager(GameObject& object) { object.AddComponent<InternetManager>(); }

}  // namespace

void CreatePersistentObjects() {
  GameObject::Build("CharacterManager", nullptr, BuildCharacterManager);
  GameObject::Build("InternetManager", nullptr, BuildInternetManager);
}

}  // namespace brumax
