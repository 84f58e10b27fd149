/*
 * Drives the interface by keys and gamepad and records which buttons were pressed. A focus scope
 * takes arrows and enter for itself, and the latest active one hides those beneath it from the
 * keys. Outside a scope the game keeps its keys, apart from a button's shortcut. Each button adds
 * its letter to one shared string, so a single comparison checks both which were pressed and in
 * what order.
 */
#include "engine/core/app.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"

namespace brumax {
namespace {

class NavigationTest : public UiTest {
 protected:
  UiButton& AddButton(const Component& parent, char name, Vec2 at) {
    auto& button = Add<UiButton>(parent, at);
    button.onClick.Add([this, name] { pressed += name; });
    return button;
  }
  FocusScope& AddDialogue() {
    auto& scope = Add<FocusScope>(canvas, {}, {2000, 2000});
    scope.gameObject.AddComponent<UiImage>().blocksPointer = true;
    return scope;
  }
  void Keys(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      PressKey(key);
      Step(2);
    }
  }
  void PressSouth() {
    // Down and up both arrive before the next step, so a press shorter than a frame must still
    // count.
    for (bool down : {true, false}) {
      Input::SetButton(Control("<Gamepad>/buttonSouth"), down, {Input::Source::Kind::Gamepad});
    }
    Step();
  }

  std::string pressed;
};

TEST_F(NavigationTest, OutsideAScopeOnlyTheShortcutIsTakenFromTheGame) {
  AddButton(canvas, 'p', {}).shortcut = UiButton::Shortcut::Pause;
  Keys({"rightArrow", "enter", "escape"});
  EXPECT_EQ(pressed, "p");
  EXPECT_FALSE(Input::AreActionsMuted());
}

TEST_F(NavigationTest, TheFocusSkipsWhatIsDisabledStaysInADialogueAndReturns) {
  FocusScope& menu = AddDialogue();
  AddButton(menu, 'a', {-300, 0}).shortcut = UiButton::Shortcut::Back;
  AddButton(menu, 'b', {-100, 0}).interactable = false;
  AddButton(menu, 'c', {100, 0});
  Keys({"enter", "leftArrow", "enter", "rightArrow"});
  // The focus starts on c, not on a, which is the Back button. The left arrow then skips the
  // disabled b, and the last right arrow leaves the focus on c.
  EXPECT_EQ(std::exchange(pressed, ""), "ca");

  FocusScope& dialogue = AddDialogue();
  AddButton(dialogue, 'd', {0, 200});
  auto& slider = Add<UiSlider>(dialogue, {0, -200});
  // The dialogue has no Back button, so escape does nothing and must not reach a in the menu
  // below. Enter presses d, down moves to the slider, and the two right arrows raise it to 0.1.
  Keys({"leftArrow", "escape", "enter", "downArrow", "rightArrow", "rightArrow"});
  EXPECT_EQ(pressed, "d");
  EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
  AddButton(dialogue, 'e', {200, -200});
  // The slider uses the right arrow for its value, so down is what leads on to e beside it.
  Keys({"downArrow", "enter"});

  dialogue.gameObject.SetActive(false);
  // Enter presses c, where the menu's focus was left, and escape reaches a again.
  Keys({"enter", "escape"});
  EXPECT_EQ(pressed, "deca");
}

TEST_F(NavigationTest, ALetterGoesIntoTheFocusedFieldAndDoesNotMoveTheFocus) {
  FocusScope& menu = AddDialogue();
  AddButton(menu, 'x', {-300, 0}).shortcut = UiButton::Shortcut::Back;
  auto& field = Add<TextField>(menu);
  Keys({"upArrow"});
  Input::Type("A");
  // The key comes along with the letter it typed. If it moved the focus to x, the next letters
  // would miss the field and enter would press x.
  Keys({"a"});
  Input::Type("nn");
  Keys({"enter"});
  EXPECT_EQ(field.Text(), "Ann");
  EXPECT_EQ(pressed, "");
}

TEST_F(NavigationTest, MinimisingPausesOnceTheButtonIsUncoveredAndClosesNothing) {
  AddButton(canvas, 'p', {}).shortcut = UiButton::Shortcut::Pause;
  FocusScope& cover = AddDialogue();
  AddButton(cover, 'x', {300, 0}).shortcut = UiButton::Shortcut::Back;
  App::SetPaused(true);
  Step(2);
  // The covered pause button cannot be pressed yet, so the request has to wait, and it must not
  // trigger the cover's Back button instead.
  EXPECT_EQ(pressed, "");
  cover.gameObject.SetActive(false);
  Step();
  EXPECT_EQ(pressed, "p");
}

TEST_F(NavigationTest, AJumpIsNoAnswerAndAnAnswerIsNoJump) {
  FocusScope& dialogue = AddDialogue();
  AddButton(dialogue, 'a', {}).onClick.Add([&] { dialogue.gameObject.SetActive(false); });
  // A press made just as the dialogue opens was meant for the game, so it is ignored until some
  // time has passed.
  PressSouth();
  EXPECT_EQ(pressed, "");
  Pass(0.5f);
  PressSouth();
  EXPECT_EQ(pressed, "a");
  // The dialogue is closed by now, but actions stay muted for the rest of this frame, or the same
  // press would also make the monster jump.
  EXPECT_TRUE(Input::AreActionsMuted());
  Step();
  EXPECT_FALSE(Input::AreActionsMuted());
}

}  // namespace
}  // namespace brumax
