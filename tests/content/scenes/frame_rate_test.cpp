/*
 * Plays the same short survival script at different frame lengths and compares how far the player
 * runs, how high the jump goes and how much health is lost. A run at 50 frames a second is the
 * yardstick, and the others must come within two percent of it. Every run reopens the scene on a
 * restarted engine, so nothing carries over. A separate test feeds in very long frames and checks
 * that game time advances only a little.
 */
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

  // Runs for a second, jumps, and then takes a beating for a minute, in frames of these lengths
  // taken in turn.
  Outcome PlayIn(const std::vector<float>& frames) {
    constexpr int kAmpleHealth = 10000;
    OpenSurvival();
    Outcome outcome;
    const float start = Place().x;
    HealthController& health = PlayerController::Instance()->GetHealthController();
    bool jumped = false, measured = false;
    // The script follows game time and not a frame count, so all rates play the same 60 seconds.
    for (size_t frame = 0; Time::Now() < 60; ++frame) {
      const double now = Time::Now();
      HoldKey("a", now < 1);
      // The exchange remembers that the jump has begun, so the key is down for exactly one frame,
      // the first at or after 1.5 seconds.
      HoldKey("space", now >= 1.5 && !std::exchange(jumped, now >= 1.5));
      // Health is filled up again on every frame until second 30, so the wounds counted at the end
      // are those of the last half minute.
      if (now <= 30) health.SetMaxHealth(kAmpleHealth);
      engine->Frame(frames[frame % frames.size()]);
      outcome.jump = std::max(outcome.jump, Place().y);
      // Taken once, at the first frame that ends at or after 2 seconds, when the run is over. The
      // key moves the player towards smaller x, so the start comes first to give a positive
      // distance.
      if (Time::Now() >= 2 && !std::exchange(measured, true)) outcome.run = start - Place().x;
    }
    outcome.wounds = float(kAmpleHealth - health.GetCurrentHealth());
    return outcome;
  }
};

TEST_F(FrameRate, EveryRateFromFifteenToSixtyPlaysLikeFifty) {
  const Outcome even = PlayIn({1.f / 50});
  // The results below are divided by these, so a script in which nothing happened must stop here.
  ASSERT_GT(std::min({even.run, even.jump, even.wounds}), 2);
  const std::vector<float> rates[] = {
      {1.f / 15}, {1.f / 20}, {1.f / 30}, {1.f / 60}, {1.f / 60, 1.f / 15, 1.f / 24, 1.f / 41}};
  for (const std::vector<float>& frames : rates) {
    SCOPED_TRACE(frames.size() > 1 ? "uneven" : std::to_string(std::lround(1 / frames[0])));
    const Outcome outcome = PlayIn(frames);
    EXPECT_NEAR(outcome.run / even.run, 1, 0.02f);
    EXPECT_NEAR(outcome.jump / even.jump, 1, 0.02f);
    EXPECT_NEAR(outcome.wounds / even.wounds, 1, 0.02f);
  }
}

TEST_F(FrameRate, AStallInMidJumpCostsAMomentOfTheGame) {
  OpenSurvival();
  Pass(1);
  HoldKey("space", true);
  Pass(0.5f);
  const double before = Time::Now();
  for (int stalls = 0; stalls < 3; ++stalls) engine->Frame(5);
  // Three frames of five seconds each move the game on by one second in total, about a third of a
  // second per frame.
  EXPECT_NEAR(Time::Now() - before, 1, 0.01);
  Pass(1);
  EXPECT_NEAR(Place().y, 0, 0.05f);
  EXPECT_EQ(PlayerController::Instance()->GetCharacterMovementController().GetJumpState(),
            JumpState::None);
}

}  // namespace
}  // namespace brumax
