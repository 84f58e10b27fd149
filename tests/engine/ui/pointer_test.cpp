/*
 * Plays fingers on the screen against buttons, on-screen keys, a scrolling list and a text field.
 * A click needs the finger to go down and lift on the same button, with nothing in between that
 * blocks the pointer. Clicks are counted in one shared field, and keys are read back through
 * Input, as the game would see them. Fingers have numbers, so several can be down at once.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/on_screen_control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"

namespace brumax {
namespace {

class PointerTest : public UiTest {
 protected:
  UiButton& AddButton(const Component& parent, Vec2 at = {}) {
    auto& button = Add<UiButton>(parent, at);
    button.onClick.Add([this] { ++clicks; });
    return button;
  }
  OnScreenButton& AddKey(const char* key, Vec2 at) {
    auto& button = Add<OnScreenButton>(canvas, at);
    button.SetControlPath(std::string("<Keyboard>/") + key);
    return button;
  }
  static bool IsDown(const OnScreenButton& key) {
    return Input::Value(Control(key.ControlPath())).x > 0;
  }

  int clicks = 0;
};

TEST_F(PointerTest, OnlyAnEnabledUncoveredButtonOnWhichTheFingerLiftsIsClicked) {
  UiButton& button = AddButton(canvas);
  // Added after the button, the cover lies over it, yet the first tap passes because blocksPointer
  // is not set.
  auto& cover = Add<UiImage>(canvas, {}, {2000, 2000});
  auto& group = cover.gameObject.AddComponent<CanvasGroup>();
  const auto tapCounts = [&](Vec2 lift = {}) {
    FingerDown(MiddleOf(button));
    FingerUp(MiddleOf(button) + lift);
    Step();
    // Resets the count for the next tap, and a tap that clicked twice fails as well.
    return std::exchange(clicks, 0) == 1;
  };
  EXPECT_TRUE(tapCounts());
  // Lifting 200 away is well outside a button whose half width is 50.
  EXPECT_FALSE(tapCounts({200, 0}));
  cover.blocksPointer = true;
  EXPECT_FALSE(tapCounts());
  // The group overrules its image: blocksPointer is still set, but the tap reaches the button.
  group.blocksInput = false;
  EXPECT_TRUE(tapCounts());
  button.interactable = false;
  EXPECT_FALSE(tapCounts());
}

TEST_F(PointerTest, NoSecondTapOrFingerGetsPastADialogueThatTheFirstOpened) {
  UiButton &first = AddButton(canvas, {-200, 0}), &second = AddButton(canvas, {200, 0});
  auto& dialogue = Add<UiImage>(canvas, {}, {2000, 2000});
  first.onClick.Add([&] { dialogue.blocksPointer = true; });
  // This finger rests on the second button before the dialogue exists. Lifting it afterwards must
  // not click, nor may the second tap, so the first tap is the only one counted.
  FingerDown(MiddleOf(second), 1);
  TapAt(MiddleOf(first));
  TapAt(MiddleOf(first));
  FingerUp(MiddleOf(second), 1);
  Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TwoThumbsHoldTwoKeysAndOneMayRollOver) {
  auto &left = AddKey("a", {-300, 0}), &right = AddKey("d", {-200, 0}),
       &hit = AddKey("q", {300, 0});
  // Lets a finger that went down elsewhere take hold of these keys by sliding onto them.
  left.takesSlides = right.takesSlides = true;
  FingerDown(MiddleOf(left), 1);
  FingerDown(MiddleOf(hit), 2);
  Step();
  EXPECT_TRUE(IsDown(left) && IsDown(hit));
  FingerMove(MiddleOf(right), 1);
  Step();
  EXPECT_TRUE(!IsDown(left) && IsDown(right) && IsDown(hit));

  // Both keys are still held. A hidden or destroyed button has to release its key, or the key
  // would stay down with no finger to lift.
  hit.gameObject.SetActive(false);
  Destroy(right.gameObject);
  Step();
  EXPECT_FALSE(IsDown(hit));
  EXPECT_EQ(Input::Value(Control("<Keyboard>/d")).x, 0);
  // The button this finger held no longer exists, and lifting it must still work.
  FingerUp({}, 1);
  Step();
}

TEST_F(PointerTest, ADragOnAListsButtonScrollsInsteadOfClicking) {
  auto& view = Add<ScrollView>(canvas, {}, {200, 200});
  view.gameObject.AddComponent<UiClip>();
  view.content = Add(view, {}, {200, 600});
  view.content->anchorMin.y = view.content->anchorMax.y = view.content->pivot.y = 1;
  const UiButton &top = AddButton(*view.content, {0, 200}), &bottom = AddButton(*view.content);
  Step();
  TapAt(MiddleOf(bottom));
  Step();
  EXPECT_EQ(clicks, 0) << "it is clipped away";

  const Vec2 start = MiddleOf(top);
  FingerDown(start);
  // The first 20 only turn the touch into a drag. The next 100 scroll, out of the 400 by which the
  // content exceeds the view, so the position falls from 1 to 0.75.
  FingerMove(start + Vec2(0, 20));
  FingerMove(start + Vec2(0, 120));
  Step();
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.75f);
  FingerUp(start + Vec2(0, 120));
  Pass(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0) << "it coasts, but not past the end";
}

TEST_F(PointerTest, AFieldKeepsOnlyWholePrintableCharactersUpToItsLength) {
  auto& field = Add<TextField>(canvas);
  field.maxLength = 4;
  std::string ended;
  field.onEndEdit.Add([&](const std::string& text) { ended = text; });
  Input::Type("unfocused");
  Step();
  TapAt(MiddleOf(field));
  // The newline is dropped and the invalid byte becomes U+FFFD. The limit of 4 counts characters
  // and not bytes, so it is reached at é and xyz is lost.
  Input::Type("a\n\xff火éxyz");
  Step();
  EXPECT_EQ(field.Text(), "a\uFFFD火é");
  // Removes é as a whole, though it takes two bytes.
  PressKey("backspace");
  Step();
  // A tap outside the field takes the focus away, which ends the edit and reports the text.
  TapAt({5, 5});
  Step();
  EXPECT_EQ(ended, "a\uFFFD火");
}

}  // namespace
}  // namespace brumax
