// For a scene that holds every monster, inactive: starts the stored one, and swaps it for the next
// on request. It goes by the keys of the older roster, not by the selection in the menu.
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace brumax {

class DragonBossAI;

class CharacterSwitcher : public Component {
 public:
  static Ref<CharacterSwitcher> Instance() { return instance; }

  Ref<GameObject> Bramok, Zorvath, shadowHound, Saurvex, MechaZorvath, Marrowmaw, trisker;
  // Optional.
  Ref<DragonBossAI> dragonBoss;

  // The cycle starts from the list's first entry, whichever monster the scene started with.
  void SwitchCharacter();
  GameObject* FindActivePlayer() const;

 private:
  void OnCreate() override;
  void ListUnlocked();
  void ActivateSelected();
  void Retarget(GameObject& newcomer);

  static inline Ref<CharacterSwitcher> instance;
  std::vector<Ref<GameObject>> unlockedPlayer;
  int currentSection = 0;
};

}  // namespace brumax
