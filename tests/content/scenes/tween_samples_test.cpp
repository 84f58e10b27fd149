/*
 * Opens the tween library's sample scenes and drives them by keys, direct calls and waiting,
 * checking where things stand at chosen moments. The waits are part of the cases: some end in the
 * middle of a tween to show what a second input does then, others are long enough for it to
 * finish. Each scene is opened on a restarted engine, so tweens from an earlier test cannot
 * interfere.
 */
#include <gmock/gmock.h>

#include "content/scenes/scene_list.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"
#include "support/hands.h"
#include "toolkit/tween/samples/flipping.h"
#include "toolkit/tween/samples/zestor_test.h"
#include "toolkit/tween/samples/zesty_shake_on_trigger.h"

namespace brumax {
namespace {

class TweenSamples : public EngineTest {
 protected:
  void Open(std::string_view scene) {
    config.scenes = SceneList();
    Restart();
    ASSERT_TRUE(engine->Open(scene));
    Step();
  }
  // Holds the key for a single step, so one call is one press however long the wait that follows.
  void Press(const std::string& key, float thenWait) {
    HoldKey(key, true);
    Step();
    HoldKey(key, false);
    Pass(thenWait);
  }
  static Transform& Named(std::string_view name) { return Ref(GameObject::Find(name))->transform; }
  // Counts top-level objects only; a clone parented under something else would be missed.
  static long CountNamed(std::string_view name) {
    return std::ranges::count(GameObject::TopLevel(), name,
                              [](Transform* top) { return top->gameObject.name; });
  }
};

TEST_F(TweenSamples, TheBookTurnsOnePageAtATimeAndStopsAtItsEnds) {
  Open("SampleBook");
  auto& book = The<Samples::Book>();
  Press("a", 0.1f);
  // Comes while the first page is still turning and must be ignored, so the book ends up at page 1
  // and not 2.
  Press("a", 1);
  EXPECT_EQ(book.currentPage, 1);
  EXPECT_TRUE(book.pages[0]->backFace->IsActive() && !book.pages[0]->frontFace->IsActive());
  EXPECT_EQ(book.pages[0]->backNumberDisplay->text, "2");

  // Each wait is long enough for a page to finish turning. From 1 the count stops at 3, the last
  // page, which the final press still flips.
  for (int i = 0; i < 3; ++i) Press("a", 0.6f);
  EXPECT_EQ(book.currentPage, 3);
  EXPECT_TRUE(book.pages[3]->isFlipped);

  // One press more than there are pages to turn back; the extra one must do nothing.
  for (int i = 0; i < 5; ++i) Press("d", 0.6f);
  EXPECT_EQ(book.currentPage, 0);
  EXPECT_FALSE(book.pages[0]->isFlipped);
  EXPECT_EQ(book.transform.Children().back(), &book.pages[0]->transform);
}

TEST_F(TweenSamples, TheCardShowsEachFaceInTurn) {
  Open("SampleCard");
  for (int halfTurns = 1; halfTurns <= 4; ++halfTurns) {
    Pass(0.5f);
    // Half a second is one half turn, so the back shows after the first and third and the front
    // after the second and fourth.
    EXPECT_EQ(The<Samples::Card>().backFace->IsActive(), halfTurns % 2 == 1);
  }
}

TEST_F(TweenSamples, AWalkerIsReplacedAtTheEndOfItsPathAndSpaceAddsOne) {
  Open("SampleSequencer");
  // Watches this particular walker, since its replacement has the same name.
  const Ref<Transform> first = Named("Walker(Clone)");
  Pass(5.5f);
  // At 5.5 seconds the walker stands at the end of its path and still exists; within the next
  // second it is replaced.
  EXPECT_EQ(first->Position(), Vec3(7, 2, 0));
  Pass(1);
  EXPECT_FALSE(first);
  EXPECT_TRUE(WasLogged("Complected"));
  EXPECT_EQ(CountNamed("Walker(Clone)"), 1);
  Press("space", 14);
  EXPECT_EQ(CountNamed("Walker(Clone)"), 2);
}

TEST_F(TweenSamples, TheBenchAnswersItsKeysAndButtons) {
  Open("SampleBench");
  Press("t", 0.3f);
  Press("e", 0);
  EXPECT_EQ(Named("crate").LocalScale(), Vec3(2));
  EXPECT_TRUE(WasLogged("crate"));

  The<Samples::ZestorTest>().TestRaw();
  The<Samples::ZestorTest>().FullUsage();
  Pass(0.19f);
  EXPECT_NEAR(Named("crate").LocalScale().x, 4, 0.01);
  // The wait is chosen to fall after the first tick but before the timed event.
  EXPECT_TRUE(WasLogged("On Tick") && !WasLogged("Time Event"));

  const Vec3 rest = Named("barrel").Position();
  The<Samples::ZestorTest>().TestShake();
  EXPECT_EQ(Named("barrel").Position(), rest);
  HoldKey("space", true);
  Step();
  EXPECT_EQ(Named("crate").LocalScale(), Vec3(1));
  The<Samples::ZestorTest>().TestShake();
  EXPECT_NE(Named("barrel").Position(), rest);
}

TEST_F(TweenSamples, ASecondContactRestartsTheShakeFromWhereTheBarrelStood) {
  Open("SampleShake");
  const Vec3 rest = Named("barrel").Position();
  Pass(1.1f);
  EXPECT_NE(Named("barrel").Position(), rest);
  auto& orb = The<CircleCollider>();
  // Switched off so that physics reports no contact of its own; the second one is made by hand on
  // the next line, while the barrel is still displaced.
  orb.SetEnabled(false);
  The<Samples::ZestyShakeOnTrigger>().OnTriggerEnter(orb);
  Pass(1.2f);
  // If the second shake had taken the displaced position as its base, the barrel would settle
  // there instead.
  EXPECT_EQ(Named("barrel").Position(), rest);
}

TEST_F(TweenSamples, ThePanelsOpenAndCloseOneAfterTheOther) {
  // Packs both panels into one value, with First in x and Second in y.
  const auto scales = [] {
    return Vec2(Named("First").LocalScale().x, Named("Second").LocalScale().x);
  };
  Open("SamplePanels");
  Pass(0.4f);
  // Opening takes each panel under 0.4 seconds, and the second has not begun when the first is
  // done.
  EXPECT_EQ(scales(), Vec2(1, 0));
  Pass(0.4f);
  Press("space", 0.4f);
  // Closing runs in the same order: First is already shut while Second is still fully open.
  EXPECT_EQ(scales(), Vec2(0, 1));
  Pass(0.4f);
  Press("space", 0.8f);
  EXPECT_EQ(scales(), Vec2(1, 1));
}

}  // namespace
}  // namespace brumax
