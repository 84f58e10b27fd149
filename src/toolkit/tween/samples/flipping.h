// Samples of turning: a card that spins for ever, and a book whose pages turn with A and D.
#pragma once

#include "engine/ui/ui_text.h"
#include "toolkit/tween/zestor_runtime.h"

namespace brumax::Tamsel::Zestor::Samples {

class TwoSided : public Component {
 public:
  Ref<GameObject> frontFace, backFace;
  bool isFlipped = false;
  float absoluteAngle = 0;

  // Shows the face that is turned to the viewer.
  void UpdateView();
};

class Card : public TwoSided {
 public:
  void FlipEffect();

  void OnFirstFrame() override { FlipEffect(); }
  void OnFrame() override { UpdateView(); }
};

class Page : public TwoSided {
 public:
  // The front shows this plus one, the back plus two.
  int pageNumber = 0;
  Ref<UiText> frontNumberDisplay, backNumberDisplay;

  void OnFirstFrame() override;
};

class Book : public Component {
 public:
  // `Backward` turns the current page over to the left, which leads further into the book.
  enum class Direction { Forward, Backward };

  // In seconds.
  float flipSpeed = 0.5f;
  std::vector<Ref<Page>> pages;
  int currentPage = 0;

  // Does nothing while a page is turning.
  void FlipPage(Direction direction);

  void OnFrame() override;

 private:
  void MoveOn(int step);

  Tween lastFlip;
};

}  // namespace brumax::Tamsel::Zestor::Samples
