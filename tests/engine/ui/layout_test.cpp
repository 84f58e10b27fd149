/*
 * Checks where rects end up on the screen, both at the reference size of 1280 by 720 and after the
 * display is resized. The canvas scales by the smaller of the two ratios to that size, so expected
 * pixels are canvas units times that scale. Most expected positions start from the middle, 640 by
 * 360, where Add places a widget, and heights count upwards from the bottom.
 */
#include "engine/ui/layout.h"

#include "engine/render/display.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_test.h"
#include "engine/ui/ui_text.h"

namespace brumax {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, ACornerWidgetKeepsItsPlaceAndItsTweenedOffsetAtEveryScreenSize) {
  UiRect& corner = Add(canvas, {-20, -10});
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  Step();
  corner.transform.SetPosition(corner.transform.Position2D() - Vec2(30, 0));
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-50, -10));

  // 1024 / 1280 is 0.8 and 1080 / 720 is 1.5, each the smaller ratio of its screen. At 0.8 the
  // offset of 50 by 10 becomes 40 by 8 pixels.
  for (const auto& [screen, scale] : {std::pair(Vec2(1024, 768), 0.8f), {{2400, 1080}, 1.5f}}) {
    Display::Resize(int(screen.x), int(screen.y));
    Step();
    EXPECT_LT(glm::distance(corner.ScreenRect().max, screen - Vec2(50, 10) * scale), 0.01f);
    EXPECT_NEAR(corner.ScreenRect().Size().x, 100 * scale, 0.01f);
  }
}

TEST_F(LayoutTest, AStackSkipsHiddenChildrenAndSharesWhatIsLeft) {
  auto& row = Add<StackLayout>(canvas, {}, {500, 100});
  row.spacing = 10;
  const UiRect& fixed = Add(row);
  // The hidden child must take neither width nor a gap: 500 - 100 - 10 leaves 390.
  Add(row).gameObject.SetActive(false);
  UiRect& stretching = Add(row, {}, {0, 100});
  // Anchors that span the row's width mark the child as one that takes what is left.
  stretching.anchorMin.x = 0;
  stretching.anchorMax.x = 1;
  Step();
  EXPECT_EQ(fixed.ScreenRect().min.x, 640 - 250);
  EXPECT_EQ(stretching.Size().x, 390);
  EXPECT_EQ(stretching.ScreenRect().max.x, 640 + 250);
}

// A target of 66 in a row of 40 targets, beside a label of 40, at the reference height.
TEST_F(LayoutTest, ALeastSizeKeepsItsShareOfTheScreensHeightAndWidensItsRow) {
  auto& row = Add<StackLayout>(canvas, {}, {0, 40});
  row.fitContent = true;
  UiRect& target = Add(row, {}, {40, 40});
  target.leastSize = Vec2(66);
  const UiRect& label = Add(row, {}, {40, 40});
  for (const auto& [screen, tallness] : {std::pair(Vec2(1280, 720), 1.f),
                                         {{2400, 1080}, 1.f},
                                         {{1024, 768}, 4 / 3.f},
                                         {{1280, 1024}, 1024 / 720.f}}) {
    Display::Resize(int(screen.x), int(screen.y));
    Step();
    EXPECT_NEAR(Canvas::Tallness(), tallness, 1e-4f) << screen.x;
    // At 1024 by 768 this is 70.4 pixels. Scaled by 0.8 like the rest, 66 units would give only
    // 52.8, so the target has to grow to 88 units, which is 66 times the tallness of 4/3.
    const float least = 66 * screen.y / 720;
    EXPECT_NEAR(target.ScreenRect().Size().x, least, 0.01f) << screen.x;
    EXPECT_NEAR(target.ScreenRect().Size().y, least, 0.01f) << screen.x;
    EXPECT_NEAR(RectOf(row).ScreenRect().Size().y, least, 0.01f) << "the row holds it";
    EXPECT_GE(label.ScreenRect().min.x, target.ScreenRect().max.x - 0.01f) << "no overlap";
  }
}

TEST_F(LayoutTest, AGridGrowsByRowsAndCentresItsLastOne) {
  auto& grid = Add<GridLayout>(canvas, {}, {250, 0});
  grid.fitContent = true;
  Add(grid);
  Add(grid);
  const UiRect& third = Add(grid);
  Step();
  // Two cells of 100 fit into a width of 250, so the third opens a second row.
  EXPECT_EQ(RectOf(grid).Size().y, 200);
  // The grid reaches from 260 to 460, which puts the middle of its lower row at 310.
  EXPECT_EQ(MiddleOf(third), Vec2(640, 310));
}

TEST_F(LayoutTest, ImagesFillAndTextsStayInsideTheirRects) {
  auto& bar = Add<UiImage>(canvas, {0, 200}, {200, 20});
  bar.color = {1, 0, 0};
  bar.fillAmount = 0.25f;
  auto& label = Add<UiText>(canvas, {}, {120, 60});
  label.text = "Far more words than could ever fit in here";
  label.size = 40;

  for (const bool wrap : {false, true}) {
    label.wrap = wrap;
    const Picture picture = Display::Capture();
    // The bar starts at 540 and a quarter of its 200 ends at 590, between the two samples. Its
    // height of 560 is row 160, as a picture's rows count from the top.
    EXPECT_EQ(picture.At(580, 160), bar.color);
    EXPECT_NE(picture.At(600, 160), bar.color);
    int inside = 0, outside = 0;
    // These rows leave out the bar. The label covers 330 to 390 counted from either edge, so the
    // direction of the rows makes no difference.
    for (int y = 250; y < 470; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        if (picture.At(x, y).g < 0.5f) continue;
        ++(RectOf(label).ScreenRect().Contains({x, y}) ? inside : outside);
      }
    }
    EXPECT_GT(inside, 0) << wrap;
    EXPECT_EQ(outside, 0) << wrap;
  }
}

}  // namespace
}  // namespace brumax
