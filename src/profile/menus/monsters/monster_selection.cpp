/*
 * Ties the roster's data to the carousel, the labels and the shop. A swipe goes through `Step`,
 * which moves `currentMonster` at once; the labels and buttons follow when the carousel reports
 * the end of the slide. Purchases reload the monster, check the balance, take the currency, then
 * change the monster and refresh the display. `canChangeMonster` holds steps back during a slide.
 */
#include "profile/menus/monsters/monster_selection.h"

#include "engine/anim/clip_player.h"
#include "engine/core/number_text.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "profile/economy/dialogs.h"
#include "profile/economy/shop_manager.h"
#include "profile/menus/monsters/character_ui_view.h"
#include "profile/menus/monsters/tutorial_hand.h"
#include "profile/roster/character_manager.h"
#include "profile/services/google_play_achivement.h"

namespace brumax {

void MonsterSelection::OnFirstFrame() {
  monsterDatas = CharacterManager::Instance()->monsterSOList;
  currentMonster = CharacterManager::Instance()->GetCharacterIndex();
  uISwipeArea->OnSwipe.Add(this, &MonsterSelection::UISwipeArea_OnSwipe);
  characterUIHandler->InTransition.Add(this, &MonsterSelection::CharacterUIHandler_InTransition);

  std::vector<Ref<CharacterUIView>> views;
  // One figure for each monster, in roster order, so `currentMonster` is an index into both lists.
  for (const auto& monster : monsterDatas) {
    views.emplace_back(
        monster->characterUIView.Instantiate(imageSpot.Get()).GetComponent<CharacterUIView>());
  }
  characterUIHandler->SetUpCharacterUI(std::move(views), currentMonster);
  ShowMonsterUIInfo();
}

CharacterSO& MonsterSelection::ShownAsStored() const {
  Shown().LoadData();
  return Shown();
}

void MonsterSelection::UpgradeMonster() {
  // Reloaded first, so that the price belongs to the level now in the store.
  CharacterSO& monster = ShownAsStored();
  const float price = monster.monsterData.UpgradePrice;
  ClipPlayer& clips = *gameObject.GetComponent<ClipPlayer>();
  if (shopManager->Gold < price) {
    clips.Play("Upgrade UnSuccessful");
    FailedWindow::Instance()->Open(FailedWindow::Currency::Gold, price - shopManager->Gold);
    return;
  }
  GooglePlayAchivement::Instance()->UnlockStrongerTogetherAchievement();
  // Off while the level-up plays. `ActivateUpgradeButton` turns it on again after `LevelUpTime`,
  // or the end of a slide does.
  monsterUpgradeButton->interactable = false;
  characterUIHandler->SetAnimationTrigger("Level Up");
  levelUpEffect->Stop();
  levelUpEffect->Play();
  clips.Play("Upgrade Success");
  shopManager->ReduceGold(price);
  monster.LevelUp();
  ShowStats();
  // Found by the name that the constructor exposes, so the two strings must match.
  Invoke("ActivateUpgradeButton", monster.LevelUpTime);
}

void MonsterSelection::SelectMonster() {
  // The button is still up while a locked monster walks in.
  if (!Shown().monsterData.Unlocked) return;
  CharacterManager::Instance()->SelectCharacter(currentMonster);
  ShowSelected();
}

void MonsterSelection::Step(CharacterUIHandler::SwipeDirection direction) {
  if (!canChangeMonster) return;
  // A second finger can finish a swipe beneath the question, which was about another monster.
  ConfirmationWindow::Instance()->Close();
  // From here on `Shown` is the monster coming in, while the labels still describe the one
  // leaving.
  currentMonster = characterUIHandler->NavigateMonsterUI(direction);
}

void MonsterSelection::ShowMonsterUIInfo() {
  CheckIfUnlocked();
  monsterNameDisplay->text = Shown().DisplayName;
  monsterInfoDisplay->text = Shown().Info;
  ShowStats();
  ShowSelected();
}

void MonsterSelection::CheckIfUnlocked() {
  const bool unlocked = Shown().monsterData.Unlocked;
  monsterUnlockPriceDisplay->text = NumberText(Shown().UnlockPrice);
  buyButton->gameObject.SetActive(!unlocked);
  monsterSelectButton->SetActive(unlocked);
  monsterUpgradeButton->gameObject.SetActive(unlocked);
}

void MonsterSelection::ShowStats() {
  const CharacterData& data = Shown().monsterData;
  monsterLevelDisplay->text = std::to_string(data.Level);
  monsterHealthDisplay->text = NumberText(data.Health);
  monsterDamageDisplay->text = NumberText(data.Damage);
  monsterUpgradePriceDisplay->text = NumberText(data.UpgradePrice);
  // Widened before the addition, so even the largest 32-bit level doesn't overflow: 2147483647 is
  // followed by Lv2147483648.
  nextLevelDisplay->text = fmt::format("Lv{} Upgrade", int64_t(data.Level) + 1);
}

void MonsterSelection::ShowSelected() {
  // Compares objects, not IDs, so the roster here must hold the same objects as the manager.
  const bool selected = CharacterManager::Instance()->GetSelectedCharacter() == &Shown();
  monsterSelectButton->GetComponent<UiImage>()->sprite =
      selected ? selectedImaged : unselectedImaged;
  monsterSelectButton->GetComponentInChildren<UiText>()->text = selected ? "Selected" : "Select";
}

// The yes acts on whatever `Shown` is by then. That is still the monster in the question, because
// a step closes the window.
void MonsterSelection::OpenConfirmationWindow(float cost) {
  ConfirmationWindow::Instance()->Open(
      fmt::format("Buy {} for {} Gems", Shown().ID, NumberText(cost)), *this,
      [this] { UnlockMonster(); });
}

void MonsterSelection::UnlockMonster() {
  CharacterSO& monster = ShownAsStored();
  ConfirmationWindow::Instance()->Close();
  // Already paid for in the meantime: there is no second charge, and only the buttons are brought
  // up to date.
  if (monster.monsterData.Unlocked) return CheckIfUnlocked();
  if (shopManager->Gem < monster.UnlockPrice) {
    FailedWindow::Instance()->Open(FailedWindow::Currency::Gem,
                                   monster.UnlockPrice - shopManager->Gem);
    return;
  }
  shopManager->ReduceGem(monster.UnlockPrice);
  monster.Unlock();
  CheckIfUnlocked();
  characterUIHandler->SetAnimationTrigger("Level Up");
  // Raised last, so listeners run after the payment and the unlocking.
  OnMonsterUnlocked.Raise(monster.ID);
}

// A wait that ends during a slide must not offer the upgrade: the monster coming in may be locked.
void MonsterSelection::ActivateUpgradeButton() {
  monsterUpgradeButton->interactable = canChangeMonster;
}

void MonsterSelection::CharacterUIHandler_InTransition(bool inTransition) {
  // One value for all three: a slide blocks upgrading, buying and stepping, and its end frees them
  // together.
  monsterUpgradeButton->interactable = buyButton->interactable = canChangeMonster = !inTransition;
  if (!inTransition) ShowMonsterUIInfo();
}

void MonsterSelection::UISwipeArea_OnSwipe(UISwipeArea::SwipeDirection direction) {
  // The monsters follow the finger: a swipe to the left pulls in the next one from the right. Up
  // and down change no monster but still end the tutorial.
  if (direction == UISwipeArea::SwipeDirection::Right) PreviousMonster();
  if (direction == UISwipeArea::SwipeDirection::Left) NextMoster();
  tutorialHand->TryStopSlideEffect();
}

}  // namespace brumax
