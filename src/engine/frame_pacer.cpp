#include "engine/frame_pacer.h"

#include <SDL_events.h>

#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/display.h"

namespace brumax {
namespace {

using namespace std::chrono_literals;

constexpr auto kFrame = std::chrono::nanoseconds(int64_t(Engine::kFrameSeconds * 1e9));
constexpr auto kUntilRest = 5s;
// Of one core. A graphics card stays far below this at the full rate.
constexpr double kShareAtRest = 0.2;
constexpr auto kLongestFrameAtRest = 250ms;
// A driver may draw several frames in one go.
constexpr double kSmoothing = 0.05;

}  // namespace

FramePacer::FramePacer()
    : began(Clock::now() - kFrame),
      due(began),
      lastInput(began),
      processorTimeAtBegin(std::clock()) {
  Display::OnEvent().Add(this, [this](const SDL_Event&) { lastInput = Clock::now(); });
}

bool FramePacer::IsAtRest() const {
  return Input::AreActionsMuted() && Clock::now() - lastInput > kUntilRest;
}

float FramePacer::WaitForFrame() {
  due = std::max(due + kFrame, Clock::now());
  // With time to spare, the frame before is shown now rather than after the next one's work.
  if (due > Clock::now()) Display::ShowHandedOver();
  if (IsAtRest()) {
    const std::chrono::nanoseconds affordable(int64_t(frameCost / kShareAtRest * 1e9));
    due = std::max(due, began + std::min<Clock::duration>(affordable, kLongestFrameAtRest));
    // A touch or a key ends the wait, so that the frame which answers it comes at once.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
    if (left.count() > 0 && SDL_WaitEventTimeout(nullptr, int(left.count())) == 1)
      due = Clock::now();
  }
  std::this_thread::sleep_until(due);
  // Only now, because the driver's threads go on drawing while this one sleeps.
  const std::clock_t before = std::exchange(processorTimeAtBegin, std::clock());
  frameCost += (double(processorTimeAtBegin - before) / CLOCKS_PER_SEC - frameCost) * kSmoothing;
  const auto previous = std::exchange(began, Clock::now());
  return std::chrono::duration<float>(began - previous).count();
}

}  // namespace brumax
