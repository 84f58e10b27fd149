/*
 * Sends SDL events through Display::OnEvent and reads the result back from Input. The first test
 * raises handmade events; the second lets SDL produce them from a virtual gamepad and pumps its
 * queue by hand.
 */
#include "engine/input/devices.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using DevicesTest = EngineTest;

TEST_F(DevicesTest, KeysTheMouseAndFingersArriveInScreenPixelsWithYUp) {
  SDL_Event key{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {SDL_SCANCODE_Q}}};
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN,
                             .button = SDL_BUTTON_LEFT,
                             .state = SDL_PRESSED,
                             .x = 320,
                             .y = 180}};
  // SDL gives fingers as fractions of the window but the mouse in pixels, both with y down. On a
  // screen of 1280 by 720, 0.75 down is 540, so 180 from the bottom.
  SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.75f}};
  for (const SDL_Event& event : {key, click, finger}) Display::OnEvent().Raise(event);

  EXPECT_TRUE(Input::WentDown(Control("<Keyboard>/q")));
  ASSERT_EQ(Input::PointerEvents().size(), 2u);
  EXPECT_EQ(Input::PointerEvents()[0].position, Vec2(320, 540));
  EXPECT_EQ(Input::PointerEvents()[1].position, Vec2(640, 180));
  EXPECT_NE(Input::PointerEvents()[0].id, Input::PointerEvents()[1].id);
}

TEST_F(DevicesTest, AGamepadPluggedInLaterIsHeardAndLetsGoWhenItIsPulled) {
  // Without this SDL drops joystick input while no window of the program has the focus.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  const Devices devices(true);
  const auto pump = [] {
    for (SDL_Event event; SDL_PollEvent(&event);) Display::OnEvent().Raise(event);
  };
  const Control stick("<Gamepad>/leftStick"), south("<Gamepad>/buttonSouth");
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  pump();
  // An index is not an instance id, and SDL finds a joystick by id only once it is open, so this
  // also shows that the pad was opened when its event came.
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);

  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 3000);
  pump();
  EXPECT_EQ(Input::Value(stick), Vec2(0)) << "within the dead zone";
  // The negative end reaches one further than 32767, yet must give -1 and no more.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
  pump();
  EXPECT_FLOAT_EQ(Input::Value(stick).x, -1);
  EXPECT_TRUE(Input::WentDown(south));

  SDL_JoystickDetachVirtual(index);
  pump();
  Step();
  EXPECT_EQ(Input::Value(stick) + Input::Value(south), Vec2(0));
}

}  // namespace
}  // namespace brumax
