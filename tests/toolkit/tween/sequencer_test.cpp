/*
 * Checks a sequencer that plays tweens, delays and callbacks one after another. Steps are appended
 * first, then Run starts them, and the trace shows what falls into which frame. Later tests pause
 * it, stop it and take it again from the shared supply behind GetZestorSequencer.
 */
#include "toolkit/tween/tween_fixture.h"

namespace brumax {
namespace {

class Sequence : public TweenFixture {
 protected:
  Sequence() {
    sequencer->SetOnStarted(Noting("start"));
    sequencer->SetOnComplected(Noting("end"));
  }
  std::shared_ptr<ZestorSequencer> sequencer = Zestor::GetZestorSequencer();
};

TEST_F(Sequence, PlaysItsStepsInOrderAndEachTweenOnce) {
  // Neither the empty tween nor the one without a target may hold up the sequence or add to its
  // duration.
  sequencer->Append(nullptr);
  sequencer->Append(std::make_shared<ZestorRuntimeCore<float>>(
      nullptr, [] { return 0.f; }, [this](float) { Note("targetless"); }, 1, 0));
  // Set to loop endlessly, yet it is played once and counts 0.5; with the delay of 0.5 the
  // duration is 1.
  sequencer->Append(Make(4, 0.5f)->SetLoop(0, LoopType::Restart));
  sequencer->Delay(0.5f);
  sequencer->Delay(0);
  sequencer->AppendCallback(Noting("call"));
  sequencer->AppendCallback({});
  EXPECT_EQ(sequencer->Duration(), 1);
  sequencer->Run();
  EXPECT_EQ(Frames(4), "start 2|4||call end|");
}

TEST_F(Sequence, PausesInATweenAndInADelay) {
  sequencer->Append(Make(4, 0.5f));
  sequencer->Delay(0.5f);
  sequencer->Run();
  sequencer->Pause();
  EXPECT_EQ(Frames(2), "start 2||");
  sequencer->Resume();
  EXPECT_EQ(Frames(1), "|4");
  // The tween has just ended, so this pause falls into the delay, which still needs its two frames
  // after Resume.
  sequencer->Pause();
  EXPECT_EQ(Frames(3), "|||");
  sequencer->Resume();
  EXPECT_EQ(Frames(2), "||end");
}

TEST_F(Sequence, AStopEndsItAtOnceEvenFromItsOwnCallback) {
  sequencer->Append(Make());
  sequencer->Run();
  sequencer->Stop();
  EXPECT_EQ(Frames(4), "start 1||||");

  sequencer->Reset();
  // Reset has dropped the handlers: this one must be set again, and no "start" is noted in the
  // next run.
  sequencer->SetOnComplected(Noting("end"));
  // Stopping from a step suppresses both the later callback and "end".
  sequencer->AppendCallback([this] { sequencer->Stop(); });
  sequencer->AppendCallback(Noting("late"));
  sequencer->Run();
  EXPECT_EQ(Frames(1), "|");
  EXPECT_NE(Zestor::GetZestorSequencer(), sequencer);
}

TEST_F(Sequence, ItsCompletionHandlerMayTakeItAgain) {
  for (int i = 0; i < 100; ++i) Zestor::GetZestorSequencer();  // what earlier tests released
  sequencer->Delay(0.25f);
  // When this handler runs, the sequencer has already been given back, so the next request returns
  // the same one. Its old handlers are gone by then: the second run notes neither "start" nor
  // "handled".
  sequencer->SetOnComplected([this] {
    const auto again = Zestor::GetZestorSequencer();
    EXPECT_EQ(again, sequencer);
    again->Delay(0.25f);
    again->AppendCallback(Noting("again"));
    again->Run();
    Note("handled");
  });
  sequencer->Run();
  EXPECT_EQ(Frames(3), "start|handled|again|");
}

}  // namespace
}  // namespace brumax
