// The screen on which the player browses the roster, and unlocks, upgrades and selects monsters.
// Its object has a `ClipPlayer` with the clips "Upgrade Success" and "Upgrade UnSuccessful".
#pragma once

#include "profile/menus/monsters/character_ui_handler.h"
#include "profile/menus/monsters/ui_swipe_area.h"
#include "profile/roster/character_so.h"

namespace brumax {

class ParticleSystem;
class ShopManager;
struct Sprite;
class TutorialHand;
class UiButton;
class UiText;

class MonsterSelection : public Component {
 public:
  MonsterSelection() { Expose("ActivateUpgradeButton", &MonsterSelection::ActivateUpgradeButton); }

  Ref<Transform> imageSpot;
  Ref<TutorialHand> tutorialHand;
  Ref<UiText> monsterNameDisplay, monsterInfoDisplay;
  Ref<UiText> monsterLevelDisplay, monsterHealthDisplay, monsterDamageDisplay;
  Ref<UiText> monsterUpgradePriceDisplay, monsterUnlockPriceDisplay;
  Ref<UiButton> buyButton;
  const Sprite *selectedImaged = nullptr, *unselectedImaged = nullptr;
  Ref<GameObject> monsterSelectButton;  // an image with a text beneath it
  Ref<UiButton> monsterUpgradeButton;
  Ref<ParticleSystem> levelUpEffect;
  Ref<UiText> nextLevelDisplay;
  Ref<ShopManager> shopManager;
  Ref<UISwipeArea> uISwipeArea;
  Ref<CharacterUIHandler> characterUIHandler;
  // With the monster's ID, once it is paid for.
  Event<const std::string&> OnMonsterUnlocked;

  void OnFirstFrame() override;

  // During a slide, the one that is coming in.
  int CurrentMonster() const { return currentMonster; }

  void NextMoster() { Step(CharacterUIHandler::SwipeDirection::Right); }
  void PreviousMonster() { Step(CharacterUIHandler::SwipeDirection::Left); }
  // Asks first.
  void BuyMonster() { OpenConfirmationWindow(Shown().UnlockPrice); }
  void UpgradeMonster();
  void SelectMonster();

 private:
  CharacterSO& Shown() const { return *monsterDatas.at(currentMonster); }
  // The shown monster as it is stored now: another window of the game may have paid for it since.
  CharacterSO& ShownAsStored() const;
  void Step(CharacterUIHandler::SwipeDirection direction);
  void ShowMonsterUIInfo();
  void CheckIfUnlocked();
  void ShowStats();
  void ShowSelected();
  void OpenConfirmationWindow(float cost);
  void UnlockMonster();
  void ActivateUpgradeButton();
  void CharacterUIHandler_InTransition(bool inTransition);
  void UISwipeArea_OnSwipe(UISwipeArea::SwipeDirection direction);

  int currentMonster = 0;
  Roster monsterDatas;
  bool canChangeMonster = true;
};

}  // namespace brumax
