/*
 * Checks how long the waits of a routine last, how routines nest, and what ends them. Actor's
 * routines report their progress through count: a step reached adds to it, and a line that must
 * not be reached sets it to a negative number. FramesUntilCounted steps until count leaves zero.
 * Actor also exposes methods by name, for delayed, repeated and direct calls.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

namespace brumax {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Actor : Component {
  Actor() {
    Expose("Count", &Actor::Count);
    Expose("Add", &Actor::Add);
    Expose("CountAfter", &Actor::CountAfter);
  }
  void Count() { ++count; }
  void Add(int amount) { count += amount; }
  Routine CountAfter(float seconds) {
    co_await Seconds(seconds);
    ++count;
  }
  Routine CountAfterWait(Wait wait) {
    co_await wait;
    ++count;
  }
  Routine Nest(float seconds) {
    co_await CountAfter(seconds);
    // The inner routine adds 1 and this adds 10, so 11 shows that both have finished.
    count += 10;
  }
  // The local tells the sanitizer if the frame was freed while it ran.
  Routine Interrupt(std::function<void()> interruption) {
    const std::string local(100, 'x');
    co_await NextFrame();
    interruption();
    // Adds 100, which proves that the routine ran on to its next wait after being interrupted.
    count += int(local.size());
    co_await NextFrame();
    count = -1;
  }
  Routine Tick(float seconds, int times) {
    while (times-- > 0) {
      co_await Seconds(seconds);
      ++count;
    }
  }
  Routine NestInterrupt(std::function<void()> interruption) {
    co_await Interrupt(interruption);
    count = -2;
  }

  int count = 0;
};

class Routines : public EngineTest {
 protected:
  // Sets count back to zero and includes the step that changed it. It gives up after 100 frames,
  // so a wait that never ends fails the test instead of hanging it.
  int FramesUntilCounted() {
    int frames = 0;
    for (actor.count = 0; actor.count == 0 && frames < 100; ++frames) Step();
    return frames;
  }
  Actor& actor = Spawn<Actor>();
};

TEST_F(Routines, EachWaitLastsAsLongAsItSays) {
  // At half speed 0.25 s of game time take 0.5 s, or 30 frames, while real seconds take 15. The
  // order matters for the last entry: the six before it use 51 frames, leaving 9 until frame 60.
  const std::pair<Wait, int> waits[] = {{FixedStep(), 3},
                                        {NextFrame(), 1},
                                        {Seconds(0), 1},
                                        {Seconds(0.25f), 30},
                                        {EndOfFrame(), 1},
                                        {RealSeconds(0.25f), 15},
                                        {Until([] { return Time::FrameCount() == 60; }), 9}};
  Time::SetScale(0.5f);
  for (const auto& [wait, frames] : waits) {
    actor.StartRoutine(actor.CountAfterWait(wait));
    EXPECT_EQ(FramesUntilCounted(), frames) << int(wait.kind);
  }
}

TEST_F(Routines, WaitsInALoopKeepTheirPaceInLongOrUnevenFrames) {
  // Thirty waits of 0.11 s make 3.3 s. If each began afresh at the frame that ended the last,
  // frames of 1/15 s would stretch it to two frames, and the total to 4 s.
  for (const std::vector<float>& frames : {std::vector{1.f / 15}, {0.05f, 0.007f, 0.031f}}) {
    actor.count = 0;
    const double start = Time::Now();
    actor.StartRoutine(actor.Tick(0.11f, 30));
    for (size_t frame = 0; actor.count < 30; ++frame) engine->Frame(frames[frame % frames.size()]);
    EXPECT_NEAR(Time::Now() - start, 3.3, 0.07);
  }
}

TEST_F(Routines, ANestedRoutineHandsBackInTheSameFrame) {
  const RoutineRef run = actor.StartRoutine(actor.Nest(0.1f));
  EXPECT_EQ(FramesUntilCounted(), 6);
  EXPECT_EQ(actor.count, 11);
  EXPECT_FALSE(run);
}

TEST_F(Routines, OneThatEndsItselfRunsToItsNextWaitAndNoFurther) {
  GameObject& object = actor.gameObject;
  // Both endings come from inside the running routine. Waking the object again must not bring the
  // routine back.
  const std::function<void()> endings[] = {[&] { actor.StopAllRoutines(); },
                                           [&] {
                                             object.SetActive(false);
                                             object.SetActive(true);
                                           }};
  for (const auto& ending : endings) {
    actor.count = 0;
    const RoutineRef run = actor.StartRoutine(actor.NestInterrupt(ending));
    // The interruption comes after the first wait, and the other steps would reveal a -1 or -2 if
    // either routine went on.
    Step(4);
    EXPECT_EQ(actor.count, 100);
    EXPECT_FALSE(run);
  }
}

TEST_F(Routines, TheyOutliveDisablingButNotTheirObject) {
  const RoutineRef run = actor.StartRoutine(actor.Nest(1));
  // Disabling the component leaves the routine running; only the delayed end of the object stops
  // it.
  actor.SetEnabled(false);
  EXPECT_TRUE(run);
  Destroy(actor.gameObject, 0.1f);
  Pass(0.1f);
  EXPECT_FALSE(run);
}

TEST_F(Routines, AFailureEndsTheWholeRoutineWithAnError) {
  actor.StartRoutine(actor.NestInterrupt([] { throw std::runtime_error("no target"); }));
  Step(3);
  // The exception skips the 100 of the inner routine and the -2 of the outer one.
  EXPECT_EQ(actor.count, 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no target")));
}

TEST_F(Routines, CallsByNameAreDelayedRepeatedAndCancelled) {
  actor.InvokeRepeating("Count", 0.5f, 0.1f);
  // The first call comes after 0.5 s, which is 30 frames, and the next one 0.1 s later, which is
  // 6.
  EXPECT_EQ(FramesUntilCounted(), 30);
  EXPECT_EQ(FramesUntilCounted(), 6);
  actor.CancelInvoke("Count");
  EXPECT_FALSE(actor.IsInvoking("Count"));

  EXPECT_TRUE(actor.gameObject.Call("Add", {4}));
  EXPECT_TRUE(actor.gameObject.Call("CountAfter", {0.5f}));
  // False, because no component has exposed that name.
  EXPECT_FALSE(actor.gameObject.Call("Subtract"));
  Pass(1);
  // The last repeated call left 1, Add brings 4, and the delayed routine adds 1. A repeat that was
  // still running would add more.
  EXPECT_EQ(actor.count, 6);
}

}  // namespace
}  // namespace brumax
