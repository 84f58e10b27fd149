// The carousel: one figure stands in the middle, and a step has it walk off as the next walks in.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class Animator;
class CharacterUIView;

class CharacterUIHandler : public Component {
 public:
  // The side from which the next figure comes.
  enum class SwipeDirection { Left, Right };

  // True when a slide starts, false when the new figure has reached the middle.
  Event<bool> InTransition;
  Ref<Transform> middle, right, left;

  void SetUpCharacterUI(std::vector<Ref<CharacterUIView>> characterUIList, int selectedIndex);
  // Returns the index of the figure that is now coming in.
  int NavigateMonsterUI(SwipeDirection direction);
  // On the middle figure.
  void SetAnimationTrigger(std::string_view trigger);

 private:
  int Neighbour(SwipeDirection side) const;
  void CenterliseTheCurrentView(SwipeDirection direction);
  static void MoveUIToTransfrom(CharacterUIView& characterUIView, const Transform& from,
                                const Transform& to, std::function<void()> OnCompleted);
  void OnMiddleSet();
  void OtherSet(int index);

  std::vector<Ref<CharacterUIView>> characterUIViews;
  Ref<Animator> currentAnimator;
  int currentMonster = 0;
};

}  // namespace brumax
