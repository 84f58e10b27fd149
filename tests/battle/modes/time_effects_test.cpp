/*
 * Checks the two users of the global time scale, slow motion and hit stops, by passing time and
 * reading Time::Scale(). Both must give the scale back, and neither may override a stronger claim
 * on it.
 */
#include "battle/modes/effects/game_effect_controller.h"
#include "battle/modes/effects/slow_mo.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using TimeEffects = EngineTest;

TEST_F(TimeEffects, SlowMotionKeepsToRealTime) {
  Spawn<SlowMo>().ActivateSlowMo();
  // The checks fall at 0.15, 0.25, 1.15 and 1.25 s. Were the slow phase measured in scaled time,
  // it would last five times as long and the last check would fail.
  for (auto [seconds, scale] : {std::pair(0.15f, 1.f), {0.1f, 0.2f}, {0.9f, 0.2f}, {0.1f, 1.f}}) {
    Pass(seconds);
    EXPECT_EQ(Time::Scale(), scale) << Time::UnscaledNow();
  }
}

TEST_F(TimeEffects, SlowMotionNeitherEndsAPauseNorOutlastsItsScene) {
  Spawn<SlowMo>().ActivateSlowMo();
  Time::SetScale(0);
  Pass(3);
  EXPECT_EQ(Time::Scale(), 0);
  Time::SetScale(1);
  Step(2);
  EXPECT_EQ(Time::Scale(), 0.2f);
  engine->Open("Second");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeEffects, AHitStopEasesBackUnlessAForcedStopTakesOver) {
  auto& effects = Spawn<GameEffectController>();
  effects.StopTime(0, 5, 0.1f);
  Pass(0.2f);
  EXPECT_NEAR(Time::Scale(), 0.55f, 0.1f);
  Pass(0.15f);
  EXPECT_EQ(Time::Scale(), 1);

  bool finished = false;
  effects.StopTime(0, 5, 0.1f);
  effects.ForceStop([&] { finished = true; });
  // This ordinary stop comes while the forced one runs and must not replace it: the scale is still
  // 0.2 after 1.9 s, and the callback has run by 2.1 s.
  effects.StopTime(0, 5, 0.1f);
  Pass(1.9f);
  EXPECT_EQ(Time::Scale(), 0.2f);
  Pass(0.2f);
  EXPECT_TRUE(finished);

  effects.StopFrame(0);
  Step();
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brumax
