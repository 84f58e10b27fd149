// The tween library's entry point.
//
//   fade = Zestor::ZestyAlpha(image, 0, 0.3f)->SetEase(Ease::EaseOutQuad)->Start();
//
// A `Zesty` factory gives an unstarted tween of one property. One that animates a part of a value
// leaves the other parts to whoever else writes them.
#pragma once

#include "engine/core/game_object.h"
#include "toolkit/tween/zestor_runtime_core.h"
#include "toolkit/tween/zestor_sequencer.h"

namespace brumax {
class CanvasGroup;
class LineRenderer;
class Material;
class Renderer;
class UiImage;
class UiSlider;
class UiText;
class WorldText;
}  // namespace brumax

namespace brumax::Tamsel::Zestor {

template <typename T>
concept TextLabel = std::same_as<T, UiText> || std::same_as<T, WorldText>;

// What every tween, shake and sequence runs on. It dies with its scene, and they all end with it.
class ZestorHost : public Component {};

class Zestor {
 public:
  Zestor() = delete;

  // The host, made if this scene has none yet. Everything else here calls this by itself.
  static ZestorHost& Init();

  // A tween of anything. Its target is the host, so the getter and setter have to outlast the run.
  template <typename T>
  static TweenOf<T> To(std::type_identity_t<ZestorGetter<T>> getter,
                       std::type_identity_t<ZestorSetter<T>> setter, T end, float duration) {
    return std::make_shared<ZestorRuntimeCore<T>>(&Init(), std::move(getter), std::move(setter),
                                                  std::move(end), duration);
  }

  // Transforms. Angles are Euler degrees.
  static TweenOf<Vec3> ZestyScale(Transform& transform, Vec3 to, float duration);
  // Starts from the x scale, and writes all three alike.
  static TweenOf<float> ZestyScale(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyScaleZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyMove(Transform& transform, Vec3 to, float duration);
  static TweenOf<float> ZestyMoveX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyMoveY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyMoveZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyLocalMove(Transform& transform, Vec3 to, float duration);
  static TweenOf<float> ZestyLocalMoveX(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyLocalMoveY(Transform& transform, float to, float duration);
  static TweenOf<float> ZestyLocalMoveZ(Transform& transform, float to, float duration);
  static TweenOf<Vec3> ZestyRotate(Transform& transform, Vec3 to, float duration);
  static TweenOf<Quat> ZestyRotateQuaternion(Transform& transform, Quat to, float duration);
  static TweenOf<Vec3> ZestyLocalRotate(Transform& transform, Vec3 to, float duration);
  static TweenOf<Quat> ZestyLocalRotateQuaternion(Transform& transform, Quat to, float duration);

  // The interface.
  static TweenOf<float> ZestyAlpha(CanvasGroup& canvasGroup, float to, float duration);
  static TweenOf<float> ZestyFillAmount(UiImage& image, float to, float duration);
  static TweenOf<Color> ZestyColour(UiImage& image, Color to, float duration);
  static TweenOf<float> ZestyAlpha(UiImage& image, float to, float duration);
  // Of the normalised position; z is ignored.
  static TweenOf<Vec3> ZestyScroll(ScrollView& scrollRect, Vec3 to, float duration);
  static TweenOf<float> ZestyValue(UiSlider& slider, float to, float duration);

  // Texts, of the interface or in the world.
  template <TextLabel Label>
  static TweenOf<Color> ZestyColour(Label& label, Color to, float duration);
  template <TextLabel Label>
  static TweenOf<float> ZestyAlpha(Label& label, float to, float duration);
  template <TextLabel Label>
  static TweenOf<std::string> ZestyText(Label& label, std::string to, float duration);
  // Counts from the number shown. If the text is no number, logs an error and gives null.
  template <TextLabel Label>
  static TweenOf<float> ZestyTextNumber(Label& label, float to, float duration);
  static void ChangeCharacterColor(UiText& label, int characterIndex, Color color);

  // These change the material itself.
  static TweenOf<Color> ZestyColour(Material& material, Color to, float duration);
  static TweenOf<float> ZestyAlpha(Material& material, float to, float duration);
  static Tween ZestyFloatProperty(Material& material, std::string_view property, float to,
                                  float duration);
  static Tween ZestyVectorProperty(Material& material, std::string_view property, Vec4 to,
                                   float duration);
  static Tween ZestyColourProperty(Material& material, std::string_view property, Color to,
                                   float duration);
  // These change the renderer's overrides, and start from them.
  static TweenOf<float> ZestyFloatProperty(Renderer& renderer, std::string_view propertyName,
                                           float to, float duration);
  static TweenOf<Vec4> ZestyVectorProperty(Renderer& renderer, std::string_view propertyName,
                                           Vec4 to, float duration);
  static TweenOf<Color> ZestyColorProperty(Renderer& renderer, std::string_view propertyName,
                                           Color to, float duration);

  // Lines.
  static TweenOf<float> ZestyWidth(LineRenderer& lineRenderer, float to, float duration);
  static TweenOf<float> ZestyStartWidth(LineRenderer& lineRenderer, float to, float duration);
  static TweenOf<float> ZestyEndWidth(LineRenderer& lineRenderer, float to, float duration);

  // Shakes of the local placement. They start at once; a stopped one leaves the object where it is.
  static CoroutineHandle ZestyShakePosition(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
  static CoroutineHandle ZestyShakeScale(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);
  static CoroutineHandle ZestyShakeRotation(
      Transform& transform, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
      bool fadeOut = true, ShakeRandomnessMode randomnessMode = ShakeRandomnessMode::Full);

  // Sequencers. The first released is the first reused.
  static std::shared_ptr<ZestorSequencer> GetZestorSequencer();
  static void ReleaseZestorSequencer(std::shared_ptr<ZestorSequencer> zestorSequencer);

  // Routines on the host.
  static CoroutineHandle StartCoroutine(Routine enumerator);
  static CoroutineHandle RunCoroutine(Component& owner, Routine coroutine);
  static void StopCoroutine(const CoroutineHandle& coroutineHandle);
  // Each waits once, then calls back.
  static RoutineRef WaitForSeconds(float duration, ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForEndOfFrame(ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForFixedUpdate(ZestorCallBack OnComplete = ZestorCallBack());
  static RoutineRef WaitForCustomYieldInstruction(Wait instruction,
                                                  ZestorCallBack OnComplete = ZestorCallBack());

 private:
  static Routine RunActionAfterInstruction(Wait instruction, ZestorCallBack action);

  static inline Ref<ZestorHost> ZestorController;
};

}  // namespace brumax::Tamsel::Zestor
