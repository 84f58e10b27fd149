/*
 * Keeps the figures under its own transform and swaps two at a time. A step first moves
 * `currentMonster`, then starts two slides: the new figure to the middle and the old one off the
 * other side. The end of the first hands over the animator and raises `InTransition` with false;
 * the end of the second hides the old figure. Callers wait for that event before the next step, as
 * nothing here refuses one in mid-slide.
 */
#include "profile/menus/monsters/character_ui_handler.h"

#include "engine/anim/animator.h"
#include "profile/menus/monsters/character_ui_view.h"

namespace brumax {

// The share of a clip over which a figure eases into it.
constexpr float kFade = 0.08f;

void CharacterUIHandler::SetUpCharacterUI(std::vector<Ref<CharacterUIView>> characterUIList,
                                          int selectedIndex) {
  characterUIViews = std::move(characterUIList);
  currentMonster = selectedIndex;
  // Throws on an index outside the list, and so on an empty list, for which `Neighbour` would
  // divide by zero.
  CharacterUIView& selected = *characterUIViews.at(selectedIndex);
  for (CharacterUIView* view : characterUIViews) {
    view->transform.SetParent(&transform);
    view->ToggleVisibility(view == &selected);
  }
  currentAnimator = selected.GetAnimator();
}

int CharacterUIHandler::NavigateMonsterUI(SwipeDirection direction) {
  currentMonster = Neighbour(direction);
  CenterliseTheCurrentView(direction);
  return currentMonster;
}

void CharacterUIHandler::SetAnimationTrigger(std::string_view trigger) {
  currentAnimator->SetTrigger(trigger);
}

int CharacterUIHandler::Neighbour(SwipeDirection side) const {
  const int count = int(characterUIViews.size());
  // Adding `count - 1` is a step back that never goes negative: of 5 figures, left of 0 is (0 + 4)
  // % 5 = 4, and right of 4 is 0.
  return (currentMonster + (side == SwipeDirection::Right ? 1 : count - 1)) % count;
}

void CharacterUIHandler::CenterliseTheCurrentView(SwipeDirection direction) {
  const bool fromRight = direction == SwipeDirection::Right;
  // `currentMonster` has already moved, so the old figure lies on the opposite side: after a step
  // right from 2 to 3, it is the left neighbour of 3.
  const int leaving = Neighbour(fromRight ? SwipeDirection::Left : SwipeDirection::Right);
  InTransition.Raise(true);
  MoveUIToTransfrom(*characterUIViews[currentMonster], *(fromRight ? right : left), *middle,
                    [this] { OnMiddleSet(); });
  MoveUIToTransfrom(*characterUIViews[leaving], *middle, *(fromRight ? left : right),
                    [this, leaving] { OtherSet(leaving); });
}

void CharacterUIHandler::MoveUIToTransfrom(CharacterUIView& characterUIView, const Transform& from,
                                           const Transform& to, std::function<void()> OnCompleted) {
  characterUIView.transform.SetPosition(from.Position());
  characterUIView.ToggleVisibility(true);
  characterUIView.MoveEffect()->SetOnCompleted(std::move(OnCompleted));
  characterUIView.MoveEffect()->StartWithNewDestination(to.Position().x);
  characterUIView.GetAnimator().Play("Walk");
}

void CharacterUIHandler::OnMiddleSet() {
  // Only now do triggers reach the new figure; during the slide they still go to the old one.
  currentAnimator = characterUIViews[currentMonster]->GetAnimator();
  InTransition.Raise(false);
  currentAnimator->CrossFade("Idle", kFade);
}

void CharacterUIHandler::OtherSet(int index) { characterUIViews[index]->ToggleVisibility(false); }

}  // namespace brumax
