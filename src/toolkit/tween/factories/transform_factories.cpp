#include "toolkit/tween/factories/property_tween.h"

namespace brumax::Tamsel::Zestor {
namespace {

using Getter = Vec3 (*)(const Transform&);
using Setter = void (*)(Transform&, Vec3);
struct Property {
  Getter get;
  Setter set;
};

constexpr Property kScale = {[](const Transform& t) { return t.LocalScale(); },
                             [](Transform& t, Vec3 v) { t.SetLocalScale(v); }};
constexpr Property kPosition = {[](const Transform& t) { return t.Position(); },
                                [](Transform& t, Vec3 v) { t.SetPosition(v); }};
constexpr Property kLocalPosition = {[](const Transform& t) { return t.LocalPosition(); },
                                     [](Transform& t, Vec3 v) { t.SetLocalPosition(v); }};
constexpr Property kAngles = {[](const Transform& t) { return t.EulerAngles(); },
                              [](Transform& t, Vec3 v) { t.SetEulerAngles(v); }};
constexpr Property kLocalAngles = {[](const Transform& t) { return t.LocalEulerAngles(); },
                                   [](Transform& t, Vec3 v) { t.SetLocalEulerAngles(v); }};

enum Axis { kX, kY, kZ };

TweenOf<Vec3> Whole(Transform& transform, Property property, Vec3 to, float duration) {
  return TweenProperty(transform, property.get, property.set, to, duration);
}

TweenOf<float> Part(Transform& transform, Property property, Axis axis, float to, float duration) {
  const auto get = [property, axis](Transform& t) { return property.get(t)[axis]; };
  const auto set = [property, axis](Transform& t, float value) {
    Vec3 whole = property.get(t);
    whole[axis] = value;
    property.set(t, whole);
  };
  return TweenProperty(transform, get, set, to, duration);
}

template <typename... Settings>
CoroutineHandle Shake(Transform& transform, Property property, Settings... settings) {
  const auto set = [target = Ref(transform), property](Vec3 value) {
    if (target) property.set(*target, value);
  };
  return Zestor::StartCoroutine(ZestorCore::Shake(property.get(transform), set, settings...));
}

}  // namespace

TweenOf<Vec3> Zestor::ZestyScale(Transform& transform, Vec3 to, float duration) {
  return Whole(transform, kScale, to, duration);
}

TweenOf<float> Zestor::ZestyScale(Transform& transform, float to, float duration) {
  return TweenProperty(
      transform, [](Transform& t) { return t.LocalScale().x; },
      [](Transform& t, float scale) { t.SetLocalScale(Vec3(scale)); }, to, duration);
}

TweenOf<float> Zestor::ZestyScaleX(Transform& transform, float to, float duration) {
  return Part(transform, kScale, kX, to, duration);
}

TweenOf<float> Zestor::ZestyScaleY(Transform& transform, float to, float duration) {
  return Part(transform, kScale, kY, to, duration);
}

TweenOf<float> Zestor::ZestyScaleZ(Transform& transform, float to, float duration) {
  return Part(transform, kScale, kZ, to, duration);
}

TweenOf<Vec3> Zestor::ZestyMove(Transform& transform, Vec3 to, float duration) {
  return Whole(transform, kPosition, to, duration);
}

TweenOf<float> Zestor::ZestyMoveX(Transform& transform, float to, float duration) {
  return Part(transform, kPosition, kX, to, duration);
}

TweenOf<float> Zestor::ZestyMoveY(Transform& transform, float to, float duration) {
  return Part(transform, kPosition, kY, to, duration);
}

TweenOf<float> Zestor::ZestyMoveZ(Transform& transform, float to, float duration) {
  return Part(transform, kPosition, kZ, to, duration);
}

TweenOf<Vec3> Zestor::ZestyLocalMove(Transform& transform, Vec3 to, float duration) {
  return Whole(transform, kLocalPosition, to, duration);
}

TweenOf<float> Zestor::ZestyLocalMoveX(Transform& transform, float to, float duration) {
  return Part(transform, kLocalPosition, kX, to, duration);
}

TweenOf<float> Zestor::ZestyLocalMoveY(Transform& transform, float to, float duration) {
  return Part(transform, kLocalPosition, kY, to, duration);
}

TweenOf<float> Zestor::ZestyLocalMoveZ(Transform& transform, float to, float duration) {
  return Part(transform, kLocalPosition, kZ, to, duration);
}

TweenOf<Vec3> Zestor::ZestyRotate(Transform& transform, Vec3 to, float duration) {
  return Whole(transform, kAngles, to, duration);
}

TweenOf<Quat> Zestor::ZestyRotateQuaternion(Transform& transform, Quat to, float duration) {
  return TweenProperty(transform, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

TweenOf<Vec3> Zestor::ZestyLocalRotate(Transform& transform, Vec3 to, float duration) {
  return Whole(transform, kLocalAngles, to, duration);
}

TweenOf<Quat> Zestor::ZestyLocalRotateQuaternion(Transform& transform, Quat to, float duration) {
  return TweenProperty(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to,
                       duration);
}

CoroutineHandle Zestor::ZestyShakePosition(Transform& transform, float duration, Vec3 strength,
                                           int vibrato, float randomness, bool fadeOut,
                                           ShakeRandomnessMode mode) {
  return Shake(transform, kLocalPosition, duration, strength, vibrato, randomness, fadeOut, mode);
}

CoroutineHandle Zestor::ZestyShakeScale(Transform& transform, float duration, Vec3 strength,
                                        int vibrato, float randomness, bool fadeOut,
                                        ShakeRandomnessMode mode) {
  return Shake(transform, kScale, duration, strength, vibrato, randomness, fadeOut, mode);
}

CoroutineHandle Zestor::ZestyShakeRotation(Transform& transform, float duration, Vec3 strength,
                                           int vibrato, float randomness, bool fadeOut,
                                           ShakeRandomnessMode mode) {
  return Shake(transform, kLocalAngles, duration, strength, vibrato, randomness, fadeOut, mode);
}

}  // namespace brumax::Tamsel::Zestor
