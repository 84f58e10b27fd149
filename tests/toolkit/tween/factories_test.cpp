/*
 * Checks that the Zestor factories read the right starting value from their target and write back
 * to the right property. Start applies the first quarter second at once, so many checks need no
 * further frame. The other tests run a one-second tween to its end with three more frames, or use
 * a duration of 0 to land on the destination immediately.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/text/world_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "toolkit/tween/tween_fixture.h"

namespace brumax {
namespace {

using Factories = TweenFixture;

TEST_F(Factories, EachAxisFactoryWritesItsOwnPartAndKeepsTheRest) {
  using Factory = TweenOf<float> (*)(Transform&, float, float);
  // `start` is what the factory must read from the fresh child; `position` and `scale` are the
  // local values expected after the run.
  struct Case {
    Factory factory;
    float start;
    Vec3 position, scale;
  };
  // With the parent at 10, a world move starts from 10 + 4 = 14 on x and ends at local 9 - 10 =
  // -1, while a local move goes from 4 to 9.
  target.transform.SetPosition(Vec3(10));
  for (const Case& c : std::initializer_list<Case>{
           {Zestor::ZestyScale, 1, {7, 7, 7}, {9, 9, 9}},
           {Zestor::ZestyScaleX, 1, {7, 7, 7}, {9, 8, 8}},
           {Zestor::ZestyScaleY, 2, {7, 7, 7}, {8, 9, 8}},
           {Zestor::ZestyScaleZ, 3, {7, 7, 7}, {8, 8, 9}},
           {Zestor::ZestyMoveX, 14, {-1, 7, 7}, {8, 8, 8}},
           {Zestor::ZestyMoveY, 15, {7, -1, 7}, {8, 8, 8}},
           {Zestor::ZestyMoveZ, 16, {7, 7, -1}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveX, 4, {9, 7, 7}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveY, 5, {7, 9, 7}, {8, 8, 8}},
           {Zestor::ZestyLocalMoveZ, 6, {7, 7, 9}, {8, 8, 8}},
       }) {
    Transform& child = target.AddChild("Child").transform;
    child.SetLocalScale({1, 2, 3});
    child.SetLocalPosition(Vec3(4, 5, 6));
    const auto tween = c.factory(child, 9, 1);
    EXPECT_EQ(tween->StartValue(), c.start);
    tween->Start();
    // Everything is overwritten in mid-run. Axes outside the tween must keep 7 and 8, so a write
    // has to take them from the current transform and not from a copy made at the start.
    child.SetLocalPosition(Vec3(7));
    child.SetLocalScale(Vec3(8));
    Frames(3);
    EXPECT_EQ(child.LocalPosition(), c.position) << c.start;
    EXPECT_EQ(child.LocalScale(), c.scale) << c.start;
  }
}

TEST_F(Factories, WholeTransformFactoriesTellWorldFromLocal) {
  target.transform.SetPosition(Vec3(10, 0, 0));
  Transform& child = target.AddChild("Child").transform;
  // World (1, 2, 3) under a parent at x = 10 is local (-9, 2, 3); the local move gives world x =
  // 10 + 1 = 11.
  Zestor::ZestyMove(child, {1, 2, 3}, 0)->Start();
  EXPECT_EQ(child.LocalPosition(), Vec3(-9, 2, 3));
  Zestor::ZestyLocalMove(child, {1, 2, 3}, 0)->Start();
  EXPECT_EQ(child.Position(), Vec3(11, 2, 3));

  // The parent's 30 degrees are added to the local turns only: 50 becomes 80 and 60 becomes 90,
  // while the world turns end on their own angle.
  target.transform.SetRotation(AboutZ(30));
  const std::pair<Tween, float> turns[] = {
      {Zestor::ZestyRotate(child, {0, 0, 50}, 0), 50},
      {Zestor::ZestyLocalRotate(child, {0, 0, 50}, 0), 80},
      {Zestor::ZestyRotateQuaternion(child, AboutZ(60), 0), 60},
      {Zestor::ZestyLocalRotateQuaternion(child, AboutZ(60), 0), 90},
  };
  for (const auto& [tween, degrees] : turns) {
    tween->Start();
    EXPECT_NEAR(child.EulerAngles().z, degrees, 1e-3);
  }
}

TEST_F(Factories, NumbersOfWidgetsAndRenderersAreReadAndWritten) {
  target.AddComponent<UiRect>();
  auto& group = target.AddComponent<CanvasGroup>();
  auto& image = target.AddComponent<UiImage>();
  auto& label = target.AddComponent<UiText>();
  auto& slider = target.AddComponent<UiSlider>();
  auto& line = target.AddComponent<LineRenderer>();
  auto& popUp = target.AddComponent<WorldText>();
  // Slider and both "glow" values are raised to 1 so that they have a way to go down to 0. The
  // material and the renderer's overrides are separate stores, so both need it.
  slider.SetValue(1);
  line.material.SetFloat("glow", 1);
  line.overrides.SetFloat("glow", 1);
  // Pairs a tween with a reader of the one number it should change. All are built for a common
  // result after a quarter second: 1 towards 0 gives 0.75, and the vectors going from 0 to 3 give
  // 0.75 as well. For colours the reader looks at the channel whose destination is 0.
  const std::pair<Tween, std::function<float()>> cases[] = {
      {Zestor::ZestyAlpha(group, 0, 1), [&] { return group.alpha; }},
      {Zestor::ZestyFillAmount(image, 0, 1), [&] { return image.fillAmount; }},
      {Zestor::ZestyAlpha(image, 0, 1), [&] { return image.color.a; }},
      {Zestor::ZestyColour(image, {0, 1, 1}, 1), [&] { return image.color.r; }},
      {Zestor::ZestyAlpha(label, 0, 1), [&] { return label.color.a; }},
      {Zestor::ZestyColour(popUp, {1, 0, 1}, 1), [&] { return popUp.color.g; }},
      {Zestor::ZestyValue(slider, 0, 1), [&] { return slider.Value(); }},
      {Zestor::ZestyWidth(line, 0, 1), [&] { return line.widthMultiplier; }},
      {Zestor::ZestyStartWidth(line, 0, 1), [&] { return line.startWidth; }},
      {Zestor::ZestyEndWidth(line, 0, 1), [&] { return line.endWidth; }},
      {Zestor::ZestyAlpha(line.material, 0, 1), [&] { return line.material.MainColor().a; }},
      {Zestor::ZestyColour(line.material, {0, 1, 1}, 1),
       [&] { return line.material.MainColor().r; }},
      {Zestor::ZestyFloatProperty(line, "glow", 0, 1),
       [&] { return line.overrides.GetFloat("glow"); }},
      {Zestor::ZestyFloatProperty(line.material, "glow", 0, 1),
       [&] { return line.material.GetFloat("glow"); }},
      {Zestor::ZestyColorProperty(line, "rim", {0, 1, 1}, 1),
       [&] { return line.overrides.GetColor("rim").r; }},
      {Zestor::ZestyColourProperty(line.material, "rim", {0, 1, 1}, 1),
       [&] { return line.material.GetColor("rim").r; }},
      {Zestor::ZestyVectorProperty(line, "flow", Vec4(3), 1),
       [&] { return line.overrides.GetVector("flow").w; }},
      {Zestor::ZestyVectorProperty(line.material, "flow", Vec4(3), 1),
       [&] { return line.material.GetVector("flow").w; }},
  };
  for (int number = 0; const auto& [tween, read] : cases) {
    // Start has already written the first step when Stop ends the run, so no frame is needed
    // between them.
    tween->Start()->Stop();
    EXPECT_EQ(read(), 0.75f) << number++;
  }
}

TEST_F(Factories, TextsAreTypedOrCounted) {
  auto& label = target.AddComponent<WorldText>();
  label.text = "12.5";
  // The start is parsed from the label's text: a quarter of the way from 12.5 to 22.5 is 15,
  // written without decimals.
  Zestor::ZestyTextNumber(label, 22.5f, 1)->Start();
  EXPECT_EQ(label.text, "15");
  Frames(3);
  // The first quarter second is half of this run, so two of the four new characters are there.
  Zestor::ZestyText(label, "gold", 0.5f)->Start();
  EXPECT_EQ(label.text, "22go");

  // The label now holds letters, which give no starting number: the factory returns an empty tween
  // and logs one error.
  EXPECT_FALSE(Zestor::ZestyTextNumber(label, 1, 1));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Factories, AScrollViewMovesByItsNormalisedPosition) {
  target.AddComponent<UiRect>().sizeDelta = {100, 100};
  auto& view = target.AddComponent<ScrollView>();
  view.content = target.AddChild("Content").AddComponent<UiRect>();
  view.content->sizeDelta = {500, 300};
  const Transform& item = view.content->gameObject.AddChild("Item", {120, 30}).transform;
  // The item lies 120 to the right in the content, so the content has to move 120 to the left.
  EXPECT_EQ(ZestorCore::GetSnapToPositionToBringChildIntoView(view, item), Vec2(-120, 0));
  // The view starts at (0, 1), so a quarter of the way to (1, 0) is (0.25, 0.75). The third
  // component has no part in the result.
  Zestor::ZestyScroll(view, {1, 0, 9}, 1)->Start();
  EXPECT_EQ(view.NormalizedPosition(), Vec2(0.25f, 0.75f));
}

TEST_F(Factories, ADestroyedTransformEndsItsTweenAndIsLeftAloneByItsShake) {
  const Tween tween = Zestor::ZestyScale(target.transform, Vec3(2), 1)->Start();
  const CoroutineHandle shake = Zestor::ZestyShakeRotation(target.transform, 0.5f, {0, 0, 9});
  Destroy(target);
  // Five frames outlast both durations, so the test spans the time in which either could still
  // have written to the destroyed transform.
  Frames(5);
  EXPECT_TRUE(tween->IsFinished() && shake.IsDone());
}

}  // namespace
}  // namespace brumax
