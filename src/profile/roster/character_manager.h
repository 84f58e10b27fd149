// The playable monsters and the player's choice among them. It outlives scenes.
#pragma once

#include "profile/roster/character_so.h"

namespace brumax {

class CharacterManager : public Component {
 public:
  struct Data {
    int SelectedIndex = 0;

    void Fields(auto field) { field("SelectedIndex", SelectedIndex); }
  };

  static constexpr char DataPath[] = "CharacterManager";
  static Ref<CharacterManager> Instance() { return instance; }

  // Its order is the carousel's, and gives the selected index its meaning.
  Roster monsterSOList;

  void OnCreate() override;

  const Roster& GetCharacters() const { return monsterSOList; }
  int GetCharacterIndex() const { return data.SelectedIndex; }
  CharacterSO* GetSelectedCharacter() const { return monsterSOList.at(data.SelectedIndex).get(); }
  // Null for an unknown id.
  CharacterSO* GetMonsterByID(std::string_view id) const;

  void LoadAllData();
  void SaveAllData() const;
  void SelectCharacter(int index);

 private:
  Data data;

  static inline Ref<CharacterManager> instance;
};

}  // namespace brumax
