/*
 * Shaking sets a value to its original plus a fresh random offset in each frame, with a sine swing
 * that grows as time passes. With `fadeOut` it then glides back from the last shaken value, and
 * either way it ends exactly on the original.
 */
#include "engine/core/random.h"
#include "toolkit/tween/zestor_core.h"

namespace brumax::Tamsel::Zestor {
namespace {

Vec3 RandomOffset(Vec3 strength, float randomness, ShakeRandomnessMode mode) {
  if (mode == ShakeRandomnessMode::Full) {
    // Braces, so that the draws are made in this order.
    return {Random::Range(-strength.x, strength.x), Random::Range(-strength.y, strength.y),
            Random::Range(-strength.z, strength.z)};
  }
  if (mode == ShakeRandomnessMode::Harmonic) {
    const float angle = Random::Range(0.f, 2 * kPi);
    // A randomness of 90 lets the reach go up to half of the strength's length, and 180 or more up
    // to the whole.
    const float reach = Random::Range(0.f, Clamp01(randomness / 180)) * glm::length(strength);
    // Only the strength's length counts here, so a strength along x alone still moves y and z.
    return reach * Vec3(std::cos(angle), std::sin(angle), std::cos(angle));
  }
  return {};
}

}  // namespace

Routine ZestorCore::Shake(Vec3 original, ZestorSetter<Vec3> valueToModify, float duration,
                          Vec3 strength, int vibrato, float randomness, bool fadeOut,
                          ShakeRandomnessMode randomnessMode) {
  if (!valueToModify) valueToModify = [](Vec3) {};
  Vec3 shaken = original;
  float elapsedTime = 0;
  while (elapsedTime < duration) {
    // A duration of 0 never gets here, so nothing is divided by it; the fade is skipped too, as no
    // time has elapsed.
    const float progress = elapsedTime / duration;
    const float swing = vibrato >= 1 ? std::sin(elapsedTime * float(vibrato)) : 0;
    // Halfway through, the swing has a quarter of its full weight.
    shaken = original + RandomOffset(strength, randomness, randomnessMode) +
             strength * (progress * progress * swing);
    valueToModify(shaken);
    elapsedTime += Time::Delta();
    co_await NextFrame();
  }
  // Time runs backwards from where the shake ended, so the fade lasts about as long as the shake
  // did.
  while (fadeOut && elapsedTime > 0) {
    valueToModify(Lerp(original, shaken, Clamp01(elapsedTime / duration)));
    elapsedTime -= Time::Delta();
    co_await NextFrame();
  }
  valueToModify(original);
}

}  // namespace brumax::Tamsel::Zestor
