/*
 * Follows tweens, waits and shakes frame by frame through the fixture's trace. Writes and handlers
 * append words, and a bar marks the start of a frame, so text before the first bar happened at
 * once, inside Start. Make tweens `value` from 0 to 4 by default, which gives the steps 1, 2, 3, 4
 * over one second. The tests change settings, pause, stop or restart between frames and compare
 * the exact order of events.
 */
#include "toolkit/tween/tween_fixture.h"

namespace brumax {
namespace {

using TweenRun = TweenFixture;

TEST_F(TweenRun, DelaysAndLoopsKeepTheirTimeToTheFrame) {
  // `legs` is the loop count, where 0 means endless; the delays are in seconds.
  struct Case {
    float duration, delay, stepDelay;
    int legs;
    LoopType loop;
    const char* expected;
  };
  using enum LoopType;
  // Delays end on a frame: 0.1 waits for the first one, 0.5 for the second. A step delay of 0.5
  // puts two silent frames between the legs. Incremental legs add 4 to the previous end, giving 4,
  // 8 and 12. With no duration, or a negative one, a leg takes a single step, and further legs
  // follow one per frame. The last leg reports "end" and no "step".
  for (const Case& c : std::initializer_list<Case>{
           {1, 0, 0, 1, Restart, "start 1|2|3|4 end||||"},
           {1, 0.1f, 0, 1, Restart, "|start 1|2|3|4 end|||"},
           {0.5f, 0.5f, 0, 1, Restart, "||start 2|4 end||||"},
           {0.5f, 0, 0, 2, Restart, "start 2|4 step|2|4 end||||"},
           {0.5f, 0, 0.5f, 2, Yoyo, "start 2|4 step|||2|0 end||"},
           {0.5f, 0, 0, 3, Incremental, "start 2|4 step|6|8 step|10|12 end||"},
           {0.5f, 0, 0, 0, Yoyo, "start 2|4 step|2|0 step|2|4 step|2|0 step"},
           {0, 0, 0, 3, Yoyo, "start 4 step|0 step|4 end|||||"},
           {-1, 0, 0, 1, Restart, "start 4 end|||||||"},
       }) {
    value = 0;
    const auto tween = Make(4, c.duration);
    tween->SetDelay(c.delay)->SetStepDelay(c.stepDelay)->SetLoop(c.legs, c.loop);
    tween->SetOnStart(Noting("start"))->SetOnStepComplete(Noting("step"));
    // The second SetOnCompleted replaces the first, so "replaced" must not show up in a trace.
    tween->SetOnCompleted(Noting("replaced"))->SetOnCompleted(Noting("end"))->Start();
    EXPECT_EQ(Frames(7), c.expected);
    EXPECT_EQ(tween->IsFinished(), c.legs > 0) << c.expected;
    // Neither Yoyo nor Incremental may change the stored destination, or a later run would aim
    // elsewhere.
    EXPECT_EQ(tween->DestinationValue(), 4);
    tween->Stop();
  }
}

TEST_F(TweenRun, EveryCurveEndsOnItsDestinationAfterALongFrame) {
  for (int ease = 0; ease < 32; ++ease) {
    value = 0;
    // A frame of 0.25 overshoots the 0.1 second leg, so progress has to be cut off at the end of
    // the leg.
    const Tween tween = Make(4, 0.1f)->SetEase(Ease(ease))->SetLoop(2, LoopType::Yoyo)->Start();
    // The exponential curves end 1/1024 short of their destination, which over a distance of 4 is
    // 4/1024.
    EXPECT_NEAR(value, 4, 4.01 / 1024) << ease;
    Frames(1);
    EXPECT_NEAR(value, 0, 4.01 / 1024) << ease;
    EXPECT_TRUE(tween->IsFinished());
  }
}

TEST_F(TweenRun, TimelineEventsFireOncePerLegAfterTheTick) {
  const Tween tween = Make(4, 0.5f)->SetLoop(2, LoopType::Yoyo)->SetOnTick(Noting("tick"));
  // Times are fractions of a leg. At progress 0.5 both 0.4 and 0 have been passed, and they fire
  // in the order in which they were added, so "b" comes before "a". The expected trace has no "c"
  // on the way back.
  tween->AddTimeEvent(0.4f, Noting("b"))->AddTimeEvent(0, Noting("a"));
  tween->AddTimeEvent(1, Noting("c"))->SetOnStepComplete(Noting("step"))->Start();
  EXPECT_EQ(Frames(3), "2 tick b a|4 tick c step|2 tick b a|0 tick");
}

TEST_F(TweenRun, APauseHoldsDelaysProgressAndLaterRuns) {
  const auto tween = Make();
  EXPECT_EQ(Frames(1), "|");
  tween->SetDelay(0.5f)->SetOnStart(Noting("start"))->Start();
  // Paused frames do not count towards the delay: after Resume it still takes the full two frames.
  tween->Pause();
  EXPECT_EQ(Frames(2), "||");
  tween->Resume();
  EXPECT_EQ(Frames(2), "||start 1");
  tween->Pause();
  EXPECT_EQ(Frames(2), "||");
  // Start on a paused run lets it go on from 1 to 2. It is no new run, so "pre" is not noted.
  tween->Start(Noting("pre"));
  EXPECT_EQ(Frames(1), "|2");
  tween->Pause();
  tween->SetDelay(0);
  // The pause outlives the new run: "start" is noted, but the first write waits for Resume. From
  // the current 2 towards 6, a quarter is 3.
  tween->StartWithNewDestination(6);
  EXPECT_EQ(Frames(1), "start|");
  tween->Resume();
  EXPECT_EQ(Frames(1), "|3");
}

TEST_F(TweenRun, AStoppedTweenNeedsARestartWhileAFinishedOneRereadsItsStart) {
  const auto tween = Make();
  tween->SetOnCompleted(Noting("end"))->Start();
  tween->Stop();
  // After Stop a plain Start does nothing; only StartFromOrigin below gets the tween going again.
  tween->Start();
  EXPECT_EQ(Frames(2), "1||");
  tween->StartFromOrigin();
  // The current run still ends on 4. The new destination counts from the next one.
  tween->ChangeDestination(10);
  EXPECT_EQ(Frames(3), "1|2|3|4 end");
  // A finished tween calls this before it reads its start, so it goes from 2 towards 10 and writes
  // 2 + 8/4 = 4. Complete(false) then jumps back to 2 and Complete(true) to 10, both without
  // "end".
  tween->Start([this] { value = 2; });
  tween->Complete(false);
  tween->Complete(true);
  EXPECT_EQ(Frames(1), "4 2 10|");
  EXPECT_FALSE(tween->IsFinished());
}

TEST_F(TweenRun, SettingsChangedInMidRunApplyWhenTheyShould) {
  const Tween tween = Make()->SetLoop(0, LoopType::Restart)->SetOnCompleted(Noting("end"))->Start();
  // The ease applies at once: half-way, a quadratic gives 0.25 * 4 = 1. The new duration does not
  // touch the leg already under way, or progress would hardly move.
  tween->ChangeDuration(100)->SetEase(Ease::EaseInQuad);
  EXPECT_EQ(Frames(1), "1|1");
  // The falling curve gives 0.25 * 4 = 1 at progress 0.75 and 0 at the end. The loop count is read
  // late enough for this leg to become the last.
  tween->SetEase(Curve::Linear(0, 1, 1, 0))->SetLoop(1, LoopType::Restart);
  EXPECT_EQ(Frames(2), "|1|0 end");
}

TEST_F(TweenRun, OnlyScaledRunsStandStillWithTheGame) {
  Time::SetScale(0);
  // One frame must pass before the zero scale shows in the frame's delta time.
  Frames(1);
  const Tween tween = Make()->Start();
  EXPECT_EQ(Frames(1), "0|0");
  tween->SetTimeMode(TimeMode::Unscaled);
  EXPECT_EQ(Frames(1), "|1");
  // With no duration the value is exactly 4, even with the game standing still and with a curve
  // that ends slightly short.
  Make(4, 0)->SetEase(Ease::EaseOutExpo)->Start();
  EXPECT_EQ(value, 4);
}

TEST_F(TweenRun, HandlersMayStopRestartReplaceAndDropTheirTween) {
  Tween tween = Make(4, 0);
  tween->SetOnCompleted([&] {
    tween->Start();
    // The handler replaces itself while it is running and then still uses its captures, so the
    // callable being called must outlive its replacement.
    tween->SetOnCompleted(Noting("second"));
    Note("first");
  });
  tween->Start();
  tween->Start();
  EXPECT_EQ(Frames(1), "4 first 4 second|");

  value = 0;
  // Gives up the test's own pointer from inside the tween's tick, so the running step has to keep
  // the tween alive until it returns.
  tween = Make()->SetOnTick([&] { std::exchange(tween, nullptr)->Stop(); });
  tween->Start();
  EXPECT_EQ(Frames(2), "1||");

  value = 0;
  // Restarting from the completion handler begins the new run in the same frame, hence "4 2".
  tween = Make(4, 0.5f)->SetOnCompleted([&] { tween->StartFromOrigin(); })->Start();
  EXPECT_EQ(Frames(2), "2|4 2|4 2");
  EXPECT_FALSE(tween->IsFinished());
  // The handler would restart the tween for ever, through a reference to this local.
  tween->Stop();
}

TEST_F(TweenRun, AHandlerThatEndsItsOwnRunEndsItInThatFrame) {
  TweenOf<float> tween;
  bool restarted = false;
  struct Case {
    std::function<void()> wire;
    const char* expected;
  };
  // Stop and Complete leave out "end", and Complete in the start handler also prevents the regular
  // first write of 1. The last row restarts at the end of its first run, so "end" belongs to the
  // second run only; `restarted` keeps that to one repeat.
  for (const Case& c : std::initializer_list<Case>{
           {[&] {
              tween->SetOnTick([&] {
                if (value == 4) tween->Stop();
              });
            },
            "1|2|3|4|||"},
           {[&] { tween->SetOnStart([&] { tween->Complete(true); }); }, "4||||||"},
           {[&] { tween->SetOnStart([&] { tween->Complete(false); }); }, "0||||||"},
           {[&] {
              tween->AddTimeEvent(1, [&] {
                if (!std::exchange(restarted, true)) tween->StartFromOrigin();
              });
            },
            "1|2|3|4 1|2|3|4 end"},
       }) {
    value = 0;
    tween = Make();
    // Wired after Make, because the lambdas reach the tween through the outer variable.
    c.wire();
    tween->SetOnCompleted(Noting("end"))->Start();
    EXPECT_EQ(Frames(6), c.expected);
  }
}

TEST_F(TweenRun, LosingTheTargetFinishesTheRunQuietly) {
  const Tween running = Make()->SetOnCompleted(Noting("end"))->Start();
  const Tween delayed = Make()->SetDelay(0.75f)->SetOnStart(Noting("start"))->Start();
  Destroy(target);
  // The write of 2 still happens because the destruction takes effect only after that frame's
  // step. The delayed run notes "start" in the third frame but writes nothing, and neither run
  // reports "end".
  EXPECT_EQ(Frames(3), "1|2||start");
  EXPECT_TRUE(running->IsFinished() && delayed->IsFinished());
}

TEST_F(TweenRun, ASceneChangeStopsRunsAndTheNextOneGetsANewHost) {
  // The target survives the change, so what stops the run is the loss of its host, not of its
  // target.
  target.KeepAcrossScenes();
  const int before = GameObject::Count();
  const Tween tween = Make()->SetOnCompleted(Noting("end"))->Start();
  Zestor::WaitForSeconds(0.5f, ZestorCallBack(Noting("waited")));
  // The tween and the wait share one host object.
  EXPECT_EQ(GameObject::Count(), before + 1);
  engine->Open("Second");
  EXPECT_EQ(Frames(3), "1|||");
  EXPECT_FALSE(tween->IsFinished());
  EXPECT_FALSE(GameObject::Find("ZestorController"));
  // Works without further setup: a host is made again on demand.
  tween->StartFromOrigin();
  EXPECT_EQ(Frames(3), "1|2|3|4 end");
}

TEST_F(TweenRun, WaitsCallBackOnce) {
  const Tween tween = Make(4, 0.5f)->SetLoop(2, LoopType::Restart)->Start();
  Zestor::WaitForCustomYieldInstruction(WaitUntilZestorComplected(tween),
                                        ZestorCallBack(Noting("done")));
  Zestor::WaitForCustomYieldInstruction(WaitUntilZestorComplectedOrStep(tween),
                                        ZestorCallBack(Noting("leg")));
  Zestor::WaitForSeconds(0.5f, ZestorCallBack(Noting("timer")));
  Zestor::WaitForEndOfFrame(ZestorCallBack(Noting("last")));
  Zestor::WaitForFixedUpdate(ZestorCallBack(Noting("fixed")));
  Zestor::WaitForEndOfFrame();
  // Within a frame the fixed update comes before the tween's write, the step wait after it, and
  // the end-of-frame wait last. "leg" is not repeated when the second leg ends.
  EXPECT_EQ(Frames(4), "2|fixed 4 leg last|2 timer|4 done|");
}

// Runs `then` only if the awaited routine gets to its end; the stopped shake below must never
// resume it.
Routine After(CoroutineHandle awaited, ZestorEventHandler then) {
  co_await awaited;
  then();
}

TEST_F(TweenRun, ARecordIsDoneOnlyIfItsRoutineRanToItsEnd) {
  CoroutineHandle kept = Zestor::ZestyShakeScale(target.transform, 0.5f, Vec3(1), 0, 90, false);
  CoroutineHandle stopped = Zestor::ZestyShakePosition(target.transform, 0.5f, Vec3(1));
  for (CoroutineHandle* shake : {&kept, &stopped}) {
    shake->OnCompleted().Add([this](CoroutineHandle done) { Note(done.IsDone() ? "done" : "?"); });
    Zestor::StartCoroutine(After(*shake, Noting("after")));
  }
  // The shake has already written once inside its start, so this is not zero. Stopping must leave
  // the position there, while the shake that runs out brings the scale back to 1.
  const Vec3 shaken = target.transform.LocalPosition();
  Zestor::StopCoroutine(stopped);
  // Listeners are told before the waiting routine resumes, and the stopped shake adds neither
  // word.
  EXPECT_EQ(Frames(5), "||done after|||");
  EXPECT_EQ(target.transform.LocalScale(), Vec3(1));
  EXPECT_EQ(target.transform.LocalPosition(), shaken);
  EXPECT_NE(shaken, Vec3());
}

Routine Instant() { co_return; }

TEST_F(TweenRun, ARecordThatEndsInItsFirstStepTellsItsListenersOnTheNextFrame) {
  CoroutineHandle heard = Zestor::StartCoroutine(Instant());
  CoroutineHandle stopped = Zestor::StartCoroutine(Instant());
  EXPECT_TRUE(heard.IsDone() && stopped.IsDone());
  // Both routines have finished by now, so the listeners come late and would miss an immediate
  // call.
  for (CoroutineHandle* record : {&heard, &stopped}) {
    record->OnCompleted().Add([this](CoroutineHandle) { Note("completed"); });
  }
  // Stopping before the next frame cancels the pending notice, which leaves a single "completed".
  stopped.Stop();
  EXPECT_EQ(Frames(2), "|completed|");
}

TEST_F(TweenRun, AShakeKeepsToItsAxesAndEasesBack) {
  std::vector<Vec3> writes;
  // Shakes around (0, 5, 0) and stores the offsets from there, so the closing zero means a return
  // to the exact start. It returns nothing because ASSERT_EQ needs a void function.
  const auto shake = [&](Vec3 strength, int vibrato, float randomness, ShakeRandomnessMode mode) {
    writes.clear();
    Zestor::StartCoroutine(ZestorCore::Shake(
        {0, 5, 0}, [&](Vec3 v) { writes.push_back(v - Vec3(0, 5, 0)); }, 1, strength, vibrato,
        randomness, true, mode));
    Frames(10);
    ASSERT_EQ(writes.size(), 9u);
    EXPECT_EQ(writes.back(), Vec3());
  };
  shake({1, 0, 0}, 0, 90, ShakeRandomnessMode::Full);
  for (Vec3 v : writes) EXPECT_TRUE(std::abs(v.x) <= 1 && v.y == 0 && v.z == 0);
  // Write 6 has half the offset of write 3: the way back is a ramp, not a jump.
  EXPECT_FLOAT_EQ(writes[6].x, writes[3].x / 2);

  shake({3, 4, 0}, 0, 90, ShakeRandomnessMode::Harmonic);
  // Harmonic mode copies x into z although that strength is 0. The bound 2.5 is half the length 5
  // of (3, 4).
  for (Vec3 v : writes) EXPECT_TRUE(v.z == v.x && glm::length(Vec2(v)) <= 2.5f);

  shake({2, 0, 0}, 3, 0, ShakeRandomnessMode::Harmonic);
  // Without randomness the offset is predictable. Write 2 falls at 0.5 seconds, so the sine takes
  // 3 * 0.5 = 1.5, and the strength 2 is scaled by 0.25.
  EXPECT_FLOAT_EQ(writes[2].x, 2 * 0.25f * std::sin(1.5f));
}

}  // namespace
}  // namespace brumax
