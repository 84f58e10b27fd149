#include <cstdlib>

#include "engine/frame_pacer.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

// A window off screen, drawn as a window on a desktop is.
class Window : public EngineTest {
 protected:
  Window() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    config.headless = false;
    config.width = 240;
    config.height = 120;
    Restart();
    Spawn<Camera>();
    auto& line = GameObject::Create("Square").AddComponent<LineRenderer>();
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.widthMultiplier = 2;
    square = &line.transform;
  }
  ~Window() override { unsetenv("SDL_VIDEODRIVER"); }

  // Each frame draws something new.
  void Frame() {
    square->SetPosition(square->Position() + Vec3(0.1f, 0, 0));
    engine->Frame();
  }

  Transform* square = nullptr;
};

// Where the processor draws, the next frame's own work is done while the last one is drawn; but no
// frame waits unseen while the game sleeps.
TEST_F(Window, ShowsEachFrameWhenTheNextIsDrawnOrBeforeTheGameSleeps) {
  Frame();
  const int shown = Display::FramesShown();
  Frame();
  EXPECT_EQ(Display::FramesShown(), shown + 1);
  Frame();
  EXPECT_EQ(Display::FramesShown(), shown + 2);

  FramePacer pacer;
  pacer.WaitForFrame();
  pacer.WaitForFrame();
  EXPECT_EQ(Display::FramesShown(), shown + 3);
  // Nothing is left to show.
  pacer.WaitForFrame();
  EXPECT_EQ(Display::FramesShown(), shown + 3);
  // Nor is a frame the same as the last.
  engine->Frame();
  pacer.WaitForFrame();
  EXPECT_EQ(Display::FramesShown(), shown + 3);
}

}  // namespace
}  // namespace brumax
