#include "toolkit/tween/samples/flipping.h"

#include "engine/input/input.h"
#include "toolkit/tween/zestor.h"

namespace brumax::Tamsel::Zestor::Samples {
namespace {

constexpr float kHalfTurnSeconds = 0.5f;

}  // namespace

void TwoSided::UpdateView() {
  absoluteAngle = std::abs(transform.EulerAngles().y);
  isFlipped = absoluteAngle > 90 && absoluteAngle < 270;
  frontFace->SetActive(!isFlipped);
  backFace->SetActive(isFlipped);
}

void Card::FlipEffect() {
  Zestor::ZestyRotate(transform, {0, 180, 0}, kHalfTurnSeconds)
      ->SetEase(Ease::EaseOutSine)
      ->SetLoop(0, LoopType::Incremental)
      ->Start();
}

void Page::OnFirstFrame() {
  frontNumberDisplay->text = std::to_string(pageNumber + 1);
  backNumberDisplay->text = std::to_string(pageNumber + 2);
}

void Book::FlipPage(Direction direction) {
  if (lastFlip && !lastFlip->IsFinished()) return;
  const bool backward = direction == Direction::Backward;
  const Ref<Page> page = pages.at(currentPage);
  lastFlip = Zestor::ZestyRotate(page->transform, {0, backward ? 180 : 0, 0}, flipSpeed)
                 ->SetEase(Ease::EaseOutSine)
                 ->SetOnTick([page] { page->UpdateView(); })
                 ->SetOnCompleted([book = Ref(this), backward] { book->MoveOn(backward ? 1 : -1); })
                 ->Start();
}

void Book::OnFrame() {
  if (Input::WentDown(Control("<Keyboard>/a"))) FlipPage(Direction::Backward);
  if (Input::WentDown(Control("<Keyboard>/d"))) FlipPage(Direction::Forward);
}

void Book::MoveOn(int step) {
  const int next = currentPage + step;
  if (next < 0 || next >= int(pages.size())) return;
  currentPage = next;
  Transform& page = pages[next]->transform;
  page.SetSiblingIndex(int(page.Parent()->Children().size()) - 1);
}

}  // namespace brumax::Tamsel::Zestor::Samples
