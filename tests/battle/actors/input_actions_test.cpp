/*
 * Key presses are fed to `InputActions`, and the tests read what its actions make of them, by
 * polling or through callbacks. A press is seen at once, and `Step` moves on to the next frame, so
 * where a test steps decides whether a press still counts as new.
 */
#include "battle/actors/input_actions.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "support/engine_test.h"
#include "support/hands.h"

namespace brumax {
namespace {

class InputActionsTest : public EngineTest {
 protected:
  // Done for every test, as a disabled set reports no presses.
  InputActionsTest() { input.Enable(); }
  float Move() { return input.Gameplay().Movement().ReadVector().x; }
  bool Jumped() { return input.Gameplay().Jump().Triggered(); }

  InputActions input;
};

TEST_F(InputActionsTest, KeysGiveTheMoveInput) {
  // Opposite keys cancel out, and `w` moves nothing sideways. Up and right together still give a
  // full 1 for x, not the 0.71 of a diagonal cut to length 1.
  const std::pair<std::vector<std::string>, float> cases[] = {
      {{"d"}, 1}, {{"a"}, -1},         {{"a", "d"}, 0},
      {{"w"}, 0}, {{"leftArrow"}, -1}, {{"upArrow", "d"}, 1}};
  for (const auto& [keys, move] : cases) {
    for (const auto& key : keys) HoldKey(key);
    Step();
    EXPECT_EQ(Move(), move) << keys.back();
    // Let go before the next case, whose sum would otherwise include these keys.
    for (const auto& key : keys) HoldKey(key, false);
  }
}

TEST_F(InputActionsTest, AButtonTriggersInTheFrameOfItsPressOnly) {
  HoldKey("space");
  EXPECT_TRUE(Jumped());
  Step();
  HoldKey("space", true);  // the key repeats
  EXPECT_FALSE(Jumped());
  HoldKey("space", false);
  Step();

  HoldKey("space");
  HoldKey("space", false);
  EXPECT_TRUE(Jumped()) << "pressed and released between two frames";
  input.Disable();
  // Disabling drops even the press that was seen in this same frame.
  EXPECT_FALSE(Jumped());
}

TEST_F(InputActionsTest, MasksAndDevicesNarrowWhatIsHeard) {
  HoldKey("space");
  input.devices() = {InputDevice::Gamepad};
  EXPECT_FALSE(Jumped());
  // Lifts the limit on devices, so that the binding mask alone is what keeps the space key out
  // next.
  input.devices().reset();
  input.bindingMask() = {.path = "<Keyboard>/q"};
  EXPECT_FALSE(Jumped());

  InputAction* action = nullptr;
  EXPECT_EQ(input.FindBinding(*input.bindingMask(), action), 1);
  EXPECT_EQ(action, input.FindAction("NormalAttack"));
  // With `true`, an unknown name throws instead of being passed over.
  EXPECT_THROW(input.FindAction("Dance", true), std::out_of_range);
}

TEST_F(InputActionsTest, CallbacksHearEachPhaseOnce) {
  struct Listener : InputActions::IGameplayActions {
    std::string heard;
    void OnMovement(const ActionContext&) override {}
    // The phase's number picks the letter, so `heard` spells the phases in the order they came.
    void OnJump(const ActionContext& context) override { heard += "SPC"[int(context.phase)]; }
    void OnNormalAttack(const ActionContext&) override {}
    void OnSpecialAttack(const ActionContext&) override {}
  } first, second;
  input.Gameplay().AddCallbacks(&first);
  // Added twice on purpose: the listener must hear "SP", not each letter double.
  input.Gameplay().AddCallbacks(&first);
  HoldKey("space");
  // Holding the key for three frames must add no further calls.
  Step(3);
  // Takes the first listener's place while the key is down, so the release goes to the second
  // alone.
  input.Gameplay().SetCallbacks(&second);
  HoldKey("space", false);
  Step(3);
  EXPECT_EQ(first.heard, "SP");
  EXPECT_EQ(second.heard, "C");
}

TEST_F(InputActionsTest, AnUnknownControlIsReportedWithItsField) {
  const auto description = DataNode::Parse(R"({"name": "", "maps": [{"name": "M", "id": "1",
      "actions": [{"name": "A", "id": "2", "type": "Button"}],
      "bindings": [{"id": "3", "path": "<Keyboard>/any", "action": "A"}]}]})",
                                           "keys.json");
  // The unknown control is found as the set is built, not when the action is first read.
  EXPECT_THROW(ActionSet{description}, AssetError);
}

}  // namespace
}  // namespace brumax
