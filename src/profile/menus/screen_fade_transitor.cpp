/*
 * Builds one two-loop tween on creation and starts it again for each fade, with the callbacks of
 * the moment kept in two members.
 */
#include "profile/menus/screen_fade_transitor.h"

#include "engine/ui/canvas_group.h"

namespace brumax {
namespace {

constexpr float kSecondsEachWay = 2;

// By value, since the callback may start another fade.
void Run(const ScreenFadeTransitor::Callback callback) {
  // Calling an empty std::function would throw, so a callback left out is skipped here.
  if (callback) callback();
}

}  // namespace

void ScreenFadeTransitor::OnCreate() {
  fadeEffect = Zestor::ZestyAlpha(*canvasGroup, 1, kSecondsEachWay)
                   ->SetLoop(2, LoopType::Yoyo)
                   ->SetEase(Ease::EaseInOutSine)
                   ->SetOnStart([this] { canvasGroup->blocksInput = true; })
                   ->SetOnStepComplete([this] { Run(mid); })
                   ->SetOnCompleted([this] {
                     canvasGroup->blocksInput = false;
                     Run(end);
                   });
}

void ScreenFadeTransitor::Fade(const Callback& OnBegin, Callback OnMid, Callback OnEnd) {
  Run(OnBegin);
  // The tween's handlers read these members when they fire, so both are set before it starts.
  mid = std::move(OnMid);
  end = std::move(OnEnd);
  fadeEffect->Start();
}

}  // namespace brumax
