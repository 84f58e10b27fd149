/*
 * Loads every monster's progress and the selected index once the manager has become the persistent
 * instance, and saves the index whenever the choice changes.
 */
#include "profile/roster/character_manager.h"

#include "profile/save/game_saver.h"
#include "profile/services/persistent.h"

namespace brumax {

void CharacterManager::OnCreate() {
  if (BecomePersistent(*this, instance)) LoadAllData();
}

CharacterSO* CharacterManager::GetMonsterByID(std::string_view id) const {
  // The caller only borrows the pointer; the list's `shared_ptr` keeps the monster alive.
  const auto found = std::ranges::find(monsterSOList, id, &CharacterSO::ID);
  return found == monsterSOList.end() ? nullptr : found->get();
}

void CharacterManager::LoadAllData() {
  for (const auto& monster : monsterSOList) monster->LoadData();
  data = GameSaver::Load<Data>(DataPath, true).value_or(Data{});
  // The file may come from a version with a longer roster.
  if (data.SelectedIndex < 0 || data.SelectedIndex >= std::ssize(monsterSOList)) data = {};
}

void CharacterManager::SaveAllData() const {
  for (const auto& monster : monsterSOList) monster->SaveData();
}

// The index must lie within `monsterSOList`, as `GetSelectedCharacter` looks it up with `at()`,
// which throws outside it.
void CharacterManager::SelectCharacter(int index) {
  data.SelectedIndex = index;
  GameSaver::Save(DataPath, data, true);
}

}  // namespace brumax
