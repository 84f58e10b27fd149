/*
 * Checks the arithmetic under the tweens: easing curves and their derivatives, then the blending
 * of texts, colours, rotations, numbers and vectors. The curves are compared with a table of
 * values and with slopes measured on the curves themselves. The value tests call ZestorCore
 * directly with a progress, so no tween has to run.
 */
#include "toolkit/tween/tween_fixture.h"

namespace brumax {
namespace {

// Both numbers are fractions of the way from start to end. Back and elastic curves may leave the
// range from 0 to 1.
struct CurveCase {
  Ease ease;
  float early, late;
};

// Each curve at 0.3 and at 0.8, worked out from the published equations.
constexpr CurveCase kCurves[] = {
    {Ease::EaseInQuad, 0.09000f, 0.64000f},     {Ease::EaseOutQuad, 0.51000f, 0.96000f},
    {Ease::EaseInOutQuad, 0.18000f, 0.92000f},  {Ease::EaseInCubic, 0.02700f, 0.51200f},
    {Ease::EaseOutCubic, 0.65700f, 0.99200f},   {Ease::EaseInOutCubic, 0.10800f, 0.96800f},
    {Ease::EaseInQuart, 0.00810f, 0.40960f},    {Ease::EaseOutQuart, 0.75990f, 0.99840f},
    {Ease::EaseInOutQuart, 0.06480f, 0.98720f}, {Ease::EaseInQuint, 0.00243f, 0.32768f},
    {Ease::EaseOutQuint, 0.83193f, 0.99968f},   {Ease::EaseInOutQuint, 0.03888f, 0.99488f},
    {Ease::EaseInSine, 0.10899f, 0.69098f},     {Ease::EaseOutSine, 0.45399f, 0.95106f},
    {Ease::EaseInOutSine, 0.20611f, 0.90451f},  {Ease::EaseInExpo, 0.00781f, 0.25000f},
    {Ease::EaseOutExpo, 0.87500f, 0.99609f},    {Ease::EaseInOutExpo, 0.03125f, 0.99219f},
    {Ease::EaseInCirc, 0.04606f, 0.40000f},     {Ease::EaseOutCirc, 0.71414f, 0.97980f},
    {Ease::EaseInOutCirc, 0.10000f, 0.95826f},  {Ease::Linear, 0.30000f, 0.80000f},
    {Ease::Spring, 0.76142f, 0.97236f},         {Ease::EaseInBounce, 0.06937f, 0.69750f},
    {Ease::EaseOutBounce, 0.68062f, 0.94000f},  {Ease::EaseInOutBounce, 0.04500f, 0.88625f},
    {Ease::EaseInBack, -0.08020f, 0.29420f},    {Ease::EaseOutBack, 0.90713f, 1.04645f},
    {Ease::EaseInOutBack, -0.07883f, 1.09256f}, {Ease::EaseInElastic, -0.00391f, -0.12500f},
    {Ease::EaseOutElastic, 0.87500f, 1.00195f}, {Ease::EaseInOutElastic, -0.01563f, 0.99219f},
};

TEST(Easing, EveryCurveHasItsShapeEndsAndSlope) {
  int number = 0;
  for (const auto& [ease, early, late] : kCurves) {
    SCOPED_TRACE(number);
    // The table has to follow the numbering of the enum without gaps. A mismatch ends the test,
    // since the arithmetic on `int(ease)` below relies on it.
    ASSERT_EQ(int(ease), number++);
    const auto curve = EasingFunction::GetEasingFunction(ease);
    // Uses the range 2 to 6 to check offset and scale too: 0.09 becomes 2 + 4 * 0.09 = 2.36.
    EXPECT_NEAR(curve(2, 6, 0.3f), 2 + 4 * early, 1e-4);
    EXPECT_NEAR(curve(2, 6, 0.8f), 2 + 4 * late, 1e-4);

    // Exponentials do not reach their ends: 2^-10 = 1/1024 is left over, and half of that at both
    // ends of the in-out form.
    const float inOutMiss = ease == Ease::EaseInOutExpo ? 1 / 2048. : 0;
    EXPECT_NEAR(curve(0, 1, 0), ease == Ease::EaseInExpo ? 1 / 1024. : inOutMiss, 1e-6);
    EXPECT_NEAR(1 - curve(0, 1, 1), ease == Ease::EaseOutExpo ? 1 / 1024. : inOutMiss, 1e-6);

    // Up to Linear the eases come in threes as in, out, in-out, so the remainder 2 marks in-out.
    // Linear and Spring then shift the pattern: EaseInOutBounce is 25, with remainder 1. Spring
    // (22) has that remainder too and is excluded by name below.
    const bool inOut = ease < Ease::Linear ? int(ease) % 3 == 2 : int(ease) % 3 == 1;
    const bool halved = inOut && ease != Ease::EaseInOutSine && ease != Ease::Spring;
    for (float v : {0.3f, 0.8f}) {
      const float slope = (curve(2, 6, v + 1e-3f) - curve(2, 6, v - 1e-3f)) / 2e-3f;
      // The derivative of most in-out curves is expected at half the measured slope: EaseInOutQuad
      // from 2 to 6 rises by 4.8 at 0.3, so 2.4 is expected.
      EXPECT_NEAR(EasingFunction::GetEasingFunctionDerivative(ease)(2, 6, v),
                  halved ? slope / 2 : slope, 0.01);
    }
  }
  EXPECT_EQ(number, 32);
}

TEST(Easing, OnlyLinearAndSpringClampAndOnlyRealEasesAreFound) {
  EXPECT_EQ(EasingFunction::Linear(0, 1, 1.2f), 1);
  EXPECT_EQ(EasingFunction::Spring(0, 1, -1), 0);
  // Past the end this curve turns back, 1 - 0.5 * 0.5 = 0.75, so keeping the progress in range is
  // up to the caller.
  EXPECT_FLOAT_EQ(EasingFunction::EaseOutQuad(0, 1, 1.5f), 0.75f);
  // 32 is one past the last ease; an unknown number gives an empty function, which must not be
  // called.
  EXPECT_FALSE(EasingFunction::GetEasingFunction(Ease(32)));
  EXPECT_FALSE(EasingFunction::GetEasingFunctionDerivative(Ease(-1)));
}

using TweenValues = TweenFixture;

TEST_F(TweenValues, TextsBlendByWholeCharacters) {
  struct Case {
    TextAnimationMode mode;
    std::string from, to;
    float progress;
    std::string expected;
  };
  using enum TextAnimationMode;
  // The share of characters is rounded down: half of three is 1, and 0.75 of three is 2. Clearing
  // keeps the front of the old text, so at 0.75 "ABCD" keeps one letter and takes three new ones.
  // The accented letters and the emoji take several bytes, so cutting by bytes would split them.
  for (const Case& c : std::initializer_list<Case>{
           {ClearOldText, "ABCD", "WXYZ", 0, "ABCD"},
           {ClearOldText, "ABCD", "WXYZ", 0.75f, "AWXY"},
           {AppendNewText, "ABCD", "WXYZ", 0.5f, "ABCDWX"},
           {ReplaceText, "ABCD", "WXYZ", 0, ""},
           {ClearOldText, "äöüß", "€€", 0.5f, "äö€"},
           {ReplaceText, "", "a😀b", 0.5f, "a"},
           {ReplaceText, "", "a😀b", 0.75f, "a😀"},
       }) {
    ZestorRuntimeParam param;
    param.SetTextAnimationMode(c.mode);
    EXPECT_EQ(ZestorCore::StringLerp(c.from, c.to, param, c.progress), c.expected);
  }
}

TEST_F(TweenValues, BlendsStayBetweenTheirEndsAndTurnTheShortWay) {
  ZestorRuntimeParam param;
  EXPECT_EQ(ZestorCore::GetValue(Color{0, 0, 1, 0}, Color{1, 0, 0, 1}, param, 0.25f),
            (Color{0.25f, 0, 0.75f, 0.25f}));
  // From 30 to 350 the short way is 40 degrees backwards, so the middle is 10 and not 190.
  EXPECT_NEAR(ToEuler(ZestorCore::GetValue(AboutZ(30), AboutZ(350), param, 0.5f)).z, 10, 1e-3);
  EXPECT_NEAR(ToEuler(ZestorCore::SubtractValue(AboutZ(30), AboutZ(50))).z, 20, 1e-3);
  // Computing start + (end - start) in floats would lose the 0.1 beside 1e8, so the end has to be
  // returned as it is.
  EXPECT_EQ(ZestorCore::GetValue(1e8f, 0.1f, param, 1), 0.1f);
  // This curve dips below 0 at 0.2 and exceeds 1 at 0.8; the blended vector is held at its ends.
  param.SetEase(Ease::EaseInOutBack);
  EXPECT_EQ(ZestorCore::GetValue(Vec3(1), Vec3(2), param, 0.2f), Vec3(1));
  EXPECT_EQ(ZestorCore::GetValue(Vec3(1), Vec3(2), param, 0.8f), Vec3(2));
}

TEST_F(TweenValues, WhatCannotBeComputedIsReportedAndZero) {
  // No blending is defined for int, so the call logs an error and gives 0 instead of a half-way
  // value.
  EXPECT_EQ(ZestorCore::GetValue(1, 5, ZestorRuntimeParam(), 0.5f), 0);
  EXPECT_EQ(ZestorCore::AddValue(1, 5), 0);
  // Blanks around the number and a plus sign are accepted and log nothing, hence four errors from
  // five calls.
  EXPECT_EQ(ZestorCore::TextToFloat(" +12.5 "), 12.5f);
  EXPECT_EQ(ZestorCore::TextToFloat("12 gems"), 0);
  EXPECT_EQ(ZestorCore::TextToFloat(""), 0);
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre("Type not supported", "Type not supported :int",
                                   "Cannot convert 12 gems to float", "Cannot convert  to float"));
}

}  // namespace
}  // namespace brumax
