#include "battle/actors/player_controller.h"
#include "content/scenes/persistent_objects.h"
#include "content/scenes/scene_list.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {
namespace {

class FrameRate : public EngineTest {
 protected:
  struct Outcome {
    float run = 0, jump = 0, wounds = 0;
  };

  void OpenSurvival() {
    config.scenes = SceneList();
    Restart();
    CreatePersistentObjects();
    ASSERT_TRUE(engine->Open("Survival"));
  }
  static Vec2 Place() { return PlayerController::Instance()->transform.Position2D(); }

  // Runs for a second, jumps, and then takes a beating. Enemies step once a frame, so at a low rate
  // they arrive later: the beating is counted only once all are there.
  Outcome PlayAt(int rate) {
    constexpr int kAmpleHealth = 10000;
    OpenSurvival();
    Outcome outcome;
    const float start = Place().x;
    HealthController& health = PlayerController::Instance()->GetHealthController();
    for (int frame = 0; frame < 60 * rate; ++frame) {
      HoldKey("a", frame < rate);
      HoldKey("space", frame == rate * 3 / 2);
      if (frame <= 30 * rate) health.SetMaxHealth(kAmpleHealth);
      engine->Frame(1.f / float(rate));
      outcome.jump = std::max(outcome.jump, Place().y);
      if (frame == 2 * rate) outcome.run = start - Place().x;
    }
    outcome.wounds = float(kAmpleHealth - health.GetCurrentHealth());
    return outcome;
  }
};

TEST_F(FrameRate, ThirtyFramesASecondPlayLikeSixty) {
  const Outcome fast = PlayAt(60), slow = PlayAt(30);
  ASSERT_GT(std::min({fast.run, fast.jump, fast.wounds}), 2);
  EXPECT_NEAR(slow.run / fast.run, 1, 0.05f);
  EXPECT_NEAR(slow.jump / fast.jump, 1, 0.05f);
  EXPECT_NEAR(slow.wounds / fast.wounds, 1, 0.1f);
}

TEST_F(FrameRate, AStallInMidJumpCostsAMomentOfTheGame) {
  OpenSurvival();
  Pass(1);
  HoldKey("space", true);
  Pass(0.5f);
  const double before = Time::Now();
  for (int stalls = 0; stalls < 3; ++stalls) engine->Frame(5);
  EXPECT_NEAR(Time::Now() - before, 1, 0.01);
  Pass(1);
  EXPECT_NEAR(Place().y, 0, 0.05f);
  EXPECT_EQ(PlayerController::Instance()->GetCharacterMovementController().GetJumpState(),
            JumpState::None);
}

}  // namespace
}  // namespace brumax
