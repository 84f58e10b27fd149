#include "engine/render/camera_rig.h"

namespace brumax {
namespace {

// The reach in units of a shake of amplitude 1. It grows with the root of the amplitude, so that a
// rumble can be seen and a quake can be played through.
constexpr float kShakeReach = 0.09f;

// Within -1..1, from waves that never fall into step.
Vec2 Noise(double time) {
  const auto wave = [time](double hertz) { return float(std::sin(time * hertz * 2 * kPi)); };
  return {0.6f * wave(11.3) + 0.4f * wave(19.7), 0.6f * wave(14.9) + 0.4f * wave(8.3)};
}

}  // namespace

Vec2 CameraRig::Confined(Vec2 center) const {
  if (!confiner) return center;
  const Vec2 slack = glm::max((confiner->Size() - camera->ViewSize()) / 2.f, 0.f);
  const Vec2 low = confiner->min + camera->ViewSize() / 2.f;
  const Vec2 high = confiner->max - camera->ViewSize() / 2.f;
  for (const int axis : {0, 1}) {
    center[axis] = slack[axis] > 0 ? std::min(std::max(center[axis], low[axis]), high[axis])
                                   : confiner->Center()[axis];
  }
  return center;
}

void CameraRig::OnAnimate() {
  Vec2 center = transform.Position2D();
  if (follow) {
    const Vec2 goal = Confined(follow->Position2D() + offset);
    for (const int axis : {0, 1}) {
      const float left =
          settled && damping[axis] > 0 ? std::exp(-Time::Delta() / damping[axis]) : 0;
      center[axis] = Lerp(goal[axis], center[axis], left);
    }
    settled = true;
  }
  if (keptBetween) {
    const auto [least, most] = *keptBetween;
    center.x = least <= most ? std::clamp(center.x, least, most) : (least + most) / 2;
  }
  transform.SetPosition(Confined(center));
  camera->shake = Noise(Time::Now()) * (kShakeReach * std::sqrt(std::max(noiseAmplitude, 0.f)));
}

}  // namespace brumax
