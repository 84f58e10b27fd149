/*
 * Builds the list of monsters to cycle through, four fixed ones and then those the store marks as
 * unlocked, and switches on the one with the stored name. A switch steps through that list, leaves
 * one monster of it active and puts it at the old one's x. Last, it tells the camera shake, the
 * HUD, the player controller and the enemies.
 */
#include "battle/modes/spawning/character_switcher.h"

#include "battle/actors/player_controller.h"
#include "battle/common/camera_shake.h"
#include "battle/enemies/bosses/dragon_boss_ai.h"
#include "battle/enemies/grunts/skeleton_ai.h"
#include "battle/hud/ui_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

using NamedMonster = std::pair<const char*, GameObject*>;

}  // namespace

void CharacterSwitcher::OnCreate() {
  instance = this;
  ListUnlocked();
  ActivateSelected();
}

void CharacterSwitcher::ListUnlocked() {
  unlockedPlayer = {Bramok, Zorvath, shadowHound, Saurvex};
  const NamedMonster lockable[] = {
      {"Marrowmaw", Marrowmaw}, {"MechaZorvath", MechaZorvath}, {"Trisker", trisker}};
  for (const auto& [id, monster] : lockable) {
    if (SecureStore::GetBool(keys::MonsterUnlocked(id))) unlockedPlayer.emplace_back(monster);
  }
}

void CharacterSwitcher::ActivateSelected() {
  // Stored profiles use these names, of which the first two have since gone to other monsters.
  const NamedMonster choices[] = {{"Zorvath", Saurvex},           {"Bramok", shadowHound},
                                  {"MechaZorvath", MechaZorvath}, {"Marrowmaw", Marrowmaw},
                                  {"Trisker", trisker},           {"OldBramok", Bramok},
                                  {"OldZorvath", Zorvath}};
  const std::string selected = SecureStore::GetString(keys::kCharacterSelected, "Bramok");
  for (const auto& [name, monster] : choices) {
    // A stored name that is not among the choices activates nothing.
    if (selected == name) monster->SetActive(true);
  }
}

GameObject* CharacterSwitcher::FindActivePlayer() const {
  for (GameObject* monster : unlockedPlayer) {
    if (monster->IsActiveInHierarchy()) return monster;
  }
  return nullptr;
}

void CharacterSwitcher::SwitchCharacter() {
  // The section starts at 0, so the first call picks entry 1; with four entries the fourth call
  // wraps round to 0.
  currentSection = (currentSection + 1) % int(unlockedPlayer.size());
  // Looked up before the loop below switches the old monster off; afterwards the search would find
  // the newcomer.
  const GameObject* old = FindActivePlayer();
  GameObject& newcomer = *unlockedPlayer[currentSection];
  for (GameObject* monster : unlockedPlayer) monster->SetActive(monster == &newcomer);
  if (old) {
    // Only x is carried over, and the newcomer keeps its own height.
    newcomer.transform.SetPosition(
        Vec2(old->transform.Position().x, newcomer.transform.Position().y));
  }
  Retarget(newcomer);
}

void CharacterSwitcher::Retarget(GameObject& newcomer) {
  CameraShake::Instance()->SwitchCharacter(newcomer);
  UiManager::Instance()->SwitchCharacter();
  PlayerController::Instance()->SwitchCharacter();
  for (SkeletonAI* skeleton : GameObject::FindAll<SkeletonAI>())
    skeleton->SwitchCharacter(newcomer);
  // The dragon gets the newcomer's target point, where the skeletons get the object itself.
  if (dragonBoss) dragonBoss->SwitchCharacter(&PlayerController::TargetPointOf(newcomer));
}

}  // namespace brumax
