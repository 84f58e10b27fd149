#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/display.h"
#include "engine/render/line_renderer.h"
#include "engine/render/png_reader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/glyph_atlas.h"
#include "engine/render/text/text_layout.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

class Drawing : public EngineTest {
 protected:
  Drawing() {
    Display::Resize(240, 120);
    camera.background = kBlack;
  }

  // A plain square, two units wide.
  static LineRenderer& Square(GameObject& object, Color color, int order = 0) {
    auto& line = object.AddComponent<LineRenderer>();
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.widthMultiplier = 2;
    line.material.SetMainColor(color);
    line.sortingOrder = order;
    return line;
  }
  Color ColorAt(Vec2 worldPoint) {
    const Picture picture = Display::Capture();
    const Vec2 pixel = camera.WorldToScreen(worldPoint);
    return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
  }

  Camera& camera = Spawn<Camera>();
};

TEST_F(Drawing, OrderGoesByLayerThenGroupThenOwnOrder) {
  GameObject& figure = GameObject::Create("Figure");
  Square(figure.AddChild("Part"), kRed, 9);
  LineRenderer& other = Square(GameObject::Create("Other"), kGreen, 1);
  EXPECT_EQ(ColorAt({}), kRed);
  figure.AddComponent<SortingGroup>();
  EXPECT_EQ(ColorAt({}), kGreen);
  other.SortAt(SortingLayer::Props, 99);
  EXPECT_EQ(ColorAt({}), kRed);
  figure.SetActive(false);
  other.overrides.SetColor(kMainColor, kBlue);
  EXPECT_EQ(ColorAt({}), kBlue);
  EXPECT_EQ(other.material.MainColor(), kGreen);
}

TEST_F(Drawing, BatchesMergeOnlyWhereThatCannotChangeThePicture) {
  const Sprite* crate = Sprites::Get("props/items#crate");
  const auto alternate = [&](float spacing) {
    return Display::Capture(200, 20, kBlack, [&](Painter& painter) {
      for (int i = 0; i < 4; ++i) {
        const Affine place = Affine::Of({spacing * float(i), 0});
        painter.DrawRect(crate, {{0, 0}, {20, 20}}, place);
        painter.DrawRect(nullptr, {{0, 0}, {10, 20}}, place, {kGreen});
      }
    });
  };
  alternate(40);
  EXPECT_EQ(Display::DrawCalls(), 2);
  EXPECT_NE(alternate(-1).At(8, 10), kGreen);
  EXPECT_EQ(Display::DrawCalls(), 8);
}

TEST_F(Drawing, OverdrawCountsEachPixelOncePerPieceThatCoversItsCentre) {
  Display::CountOverdraw(true);
  Display::Capture(100, 100, kBlack, [](Painter& painter) {
    // Two triangles that meet along a diagonal through pixel centres, over half of a square.
    painter.DrawRect(nullptr, {{0, 0}, {100, 100}}, {}, {kRed.WithAlpha(0.5f)});
    painter.PushClip({{0, 0}, {50, 100}});
    painter.DrawRect(nullptr, {{0, 0}, {100, 100}}, {}, {kGreen.WithAlpha(0.5f)});
    painter.PopClip();
  });
  Display::CountOverdraw(false);
  EXPECT_DOUBLE_EQ(Display::LastOverdraw().mean, 1.5);
  EXPECT_EQ(Display::LastOverdraw().most, 2);
  // The busiest square of 64 pixels is the top left one: 50 columns written twice, 14 once.
  EXPECT_DOUBLE_EQ(Display::LastOverdraw().busiestTile, (50 * 2 + 14) / 64.0);
}

TEST_F(Drawing, WhatOpaquePiecesInFrontHideIsLeftOut) {
  const auto writes = [](const std::function<void(Painter&)>& draw) {
    Display::CountOverdraw(true);
    Display::Capture(100, 100, kBlack, draw);
    Display::CountOverdraw(false);
    return Display::LastOverdraw().mean;
  };
  const Rect whole{{0, 0}, {100, 100}};
  // Behind two opaque halves that meet between pixel centres, or behind a translucent one.
  EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                     painter.DrawRect(nullptr, whole, {}, {kRed.WithAlpha(0.5f)});
                     painter.DrawRect(nullptr, {{0, 0}, {100, 33.3f}}, {}, {kGreen});
                     painter.DrawRect(nullptr, {{0, 33.3f}, {100, 100}}, {}, {kBlue});
                   }),
                   1);
  EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                     painter.DrawRect(nullptr, whole, {}, {kRed});
                     painter.DrawRect(nullptr, whole, {}, {kGreen.WithAlpha(0.99f)});
                   }),
                   2);
  // Only the rows above the opaque piece are left of an upright rectangle; of a turned one, one
  // row more, and it still hides what lies behind it.
  EXPECT_DOUBLE_EQ(
      writes([&](Painter& painter) {
        painter.DrawRect(nullptr, whole, {}, {kRed.WithAlpha(0.5f)});
        painter.DrawRect(nullptr, {{-50, -50}, {50, 50}}, Affine::Of({50, 50}, 90), {kRed});
        painter.DrawRect(nullptr, {{0, 0}, {100, 40}}, {}, {kGreen});
      }),
      1.01);
  EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                     painter.DrawRect(nullptr, whole, {}, {kRed.WithAlpha(0.5f)});
                     painter.DrawRect(nullptr, {{0, 0}, {100, 40}}, {}, {kGreen});
                   }),
                   1);
  // Or around an opaque corner, in two bands, below opaque rows or not.
  for (const float top : {90.f, 100.f}) {
    EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                       painter.DrawRect(nullptr, whole, {}, {kRed.WithAlpha(0.5f)});
                       painter.DrawRect(nullptr, {{0, 0}, {60, 60}}, {}, {kGreen});
                       painter.DrawRect(nullptr, {{0, top}, {100, 100}}, {}, {kBlue});
                     }),
                     1)
        << top;
  }
  // A turned piece hides all that lies within it, not only an upright rectangle inside.
  const auto diamond = [](Painter& painter) {
    painter.DrawRect(nullptr, {{-35, -35}, {35, 35}}, Affine::Of({50, 50}, 45), {kGreen});
  };
  EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                     painter.DrawRect(nullptr, {{45, 8}, {55, 16}}, {}, {kRed.WithAlpha(0.5f)});
                     diamond(painter);
                   }),
                   writes(diamond));
  // Or between opaque rows at its bottom and at its top, apart.
  EXPECT_DOUBLE_EQ(writes([&](Painter& painter) {
                     painter.DrawRect(nullptr, whole, {}, {kRed.WithAlpha(0.5f)});
                     painter.DrawRect(nullptr, {{0, 0}, {100, 30}}, {}, {kGreen});
                     painter.DrawRect(nullptr, {{0, 70}, {100, 100}}, {}, {kBlue});
                   }),
                   1);
}

TEST_F(Drawing, AGradientIsLeftOutBehindWhatHidesEachColumnOfIt) {
  // Two columns of the screen, the left one hidden higher up than the right one.
  const auto draw = [](bool hidden) {
    return Display::Capture(128, 100, kBlack, [&](Painter& painter) {
      painter.DrawGradient({{-10, -10}, {140, 110}}, {}, kRed, kBlue);
      if (!hidden) return;
      painter.DrawRect(nullptr, {{0, 0}, {64, 80}}, {}, {kGreen});
      painter.DrawRect(nullptr, {{64, 0}, {128, 20}}, {}, {kGreen});
    });
  };
  const Picture open = draw(false);
  Display::CountOverdraw(true);
  const Picture hidden = draw(true);
  Display::CountOverdraw(false);
  EXPECT_DOUBLE_EQ(Display::LastOverdraw().mean, 1);
  // What still shows of it keeps its colours, within the rounding of the cut corners'.
  for (const auto& [x, y] : {std::pair{10, 5}, {60, 15}, {70, 30}, {120, 75}}) {
    for (int c = 0; c < 4; ++c) {
      const size_t at = (size_t(y) * 128 + x) * 4 + c;
      EXPECT_NEAR(hidden.pixels[at], open.pixels[at], 1) << x << "," << y;
    }
  }
  EXPECT_EQ(hidden.At(10, 30), kGreen);
  EXPECT_NE(open.At(10, 5), open.At(10, 95));
}

TEST_F(Drawing, ABackdropOrAPanelHidesOnlyWhereItIsOpaque) {
  struct Case {
    const char* sprite;
    Rect area;
    // How often a pixel is written at most on average, with what is behind left out.
    double writes;
  };
  // The skyline's strips are opaque low down and clear above, with ragged ink between; the panel's
  // middle, which reaches over the whole picture here, is opaque.
  for (const Case& test : {Case{"scenery/city#far", {{-7.3f, -30}, {400, 90}}, 1.8},
                           Case{"ui/kit#panel", {{-40, -40}, {340, 140}}, 1.01}}) {
    const auto draw = [&](bool behind) {
      return Display::Capture(300, 100, behind ? kBlack : kRed, [&](Painter& painter) {
        if (behind) painter.DrawRect(nullptr, {{0, 0}, {300, 100}}, {}, {kRed});
        painter.DrawSliced(*Sprites::Get(test.sprite), test.area, {}, {}, {.tileX = true});
      });
    };
    const Picture onClear = draw(false);
    Display::CountOverdraw(true);
    EXPECT_EQ(draw(true).pixels, onClear.pixels) << test.sprite;
    Display::CountOverdraw(false);
    EXPECT_LT(Display::LastOverdraw().mean, test.writes) << test.sprite;
  }
}

TEST_F(Drawing, ClipsAddsAndLeavesNoDarkFringe) {
  const Picture picture = Display::Capture(100, 100, kRed, [](Painter& painter) {
    painter.PushClip({{0, 0}, {50, 20}});
    painter.DrawRect(nullptr, {{0, 0}, {100, 100}}, {}, {kGreen, Blend::Additive});
    painter.PopClip();
    painter.DrawSprite(*Sprites::Get("effects/particles#plus"), Affine::Of({50, 62}, 30, {70, 70}));
  });
  EXPECT_EQ(picture.At(25, 90), (Color{1, 1, 0}));
  EXPECT_EQ(picture.At(75, 90), kRed);
  EXPECT_EQ(picture.At(25, 75), kRed);
  EXPECT_EQ(picture.At(50, 38), Color{});
  for (int x = 0; x < 100; ++x) EXPECT_GT(picture.At(x, 38).r, 0.98f) << x;
}

TEST_F(Drawing, MirroringAndEndlessTiling) {
  auto& flag = Spawn<SpriteRenderer>();
  flag.sprite = Sprites::Get("props/items#flag");
  EXPECT_NE(ColorAt({1, -0.7f}), kBlack);
  flag.transform.SetLocalEulerAngles({0, 180, 0});
  EXPECT_EQ(ColorAt({1, -0.7f}), kBlack);
  EXPECT_NE(ColorAt({-1, -0.7f}), kBlack);

  camera.transform.SetPosition(Vec2(3000, 0));
  Display::Capture();
  EXPECT_EQ(Display::DrawCalls(), 0);
  flag.sprite = Sprites::Get("effects/particles#beam");
  flag.area = Rect{{-1e5f, -1}, {1e5f, 1}};
  flag.tileX = true;
  const Picture picture = Display::Capture();
  for (int x = 0; x < picture.width; ++x) EXPECT_GT(picture.At(x, 60).r, 0.6f) << x;
}

TEST_F(Drawing, ASpriteStoredStripByStripShowsTheSamePixelsMirroredOrTurned) {
  // The hoard's texture holds it strip by strip, each trimmed to its own ink, so it is drawn so
  // however it is placed; a strip that lost a column, or a crack between two, would show. At its
  // baked size, so that its texture is decoded whole.
  const Sprite& hoard = *Sprites::Get("props/lair#hoard");
  ASSERT_FALSE(hoard.cuts.empty());
  constexpr int kSide = 1260;
  const Vec2 centre(kSide / 2.f);
  const Rect area = Rect::Around(centre, hoard.PixelSize() * 1.5f);
  const auto draw = [&](const Affine& placement, const Rect& part) {
    return Display::Capture(kSide, kSide, kBlack, [&](Painter& painter) {
      painter.DrawRect(&hoard, area, placement, {}, part);
    });
  };
  const Rect whole{{0, 0}, {1, 1}};
  const Picture upright = draw({}, whole);
  const Picture mirrored = draw({}, {{1, 0}, {0, 1}});
  const Picture turned = draw(Affine::Of(centre, 90) * Affine::Of(-centre), whole);
  int inked = 0, mirroredApart = 0, turnedApart = 0;
  const auto apart = [](Color a, Color b) {
    return glm::any(
        glm::greaterThan(glm::abs(Vec3(a.r - b.r, a.g - b.g, a.b - b.b)), Vec3(2.5f / 255)));
  };
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Color seen = upright.At(x, y);
      inked += seen.r + seen.g + seen.b > 0;
      mirroredApart += apart(mirrored.At(kSide - 1 - x, y), seen);
      // From the top left, a quarter turn about the centre takes (x, y) to (y, side - 1 - x).
      turnedApart += apart(turned.At(y, kSide - 1 - x), seen);
    }
  }
  EXPECT_GT(inked, 200'000);
  EXPECT_EQ(mirroredApart, 0);
  EXPECT_EQ(turnedApart, 0);
}

// What the window shows is what the frame draws when nothing is kept.
void ExpectShownAsDrawn(int frame) {
  const Picture drawn = Display::Capture();
  const Picture shown = Display::Shown();
  ASSERT_EQ(shown.pixels.size(), drawn.pixels.size());
  for (size_t i = 0; i < drawn.pixels.size(); ++i) {
    ASSERT_NEAR(shown.pixels[i], drawn.pixels[i], 1) << "frame " << frame << ", byte " << i;
  }
}

TEST_F(Drawing, PixelsAreLoadedWhenDrawnAndDroppedWithTheScene) {
  Spawn<SpriteRenderer>().sprite = Sprites::Get("props/items#coin");
  Step();
  EXPECT_EQ(Display::TextureBytes(), 0u);
  Display::Capture();
  EXPECT_GT(Display::TextureBytes(), 0u);
  engine->Open("Second");
  Display::Capture();
  EXPECT_EQ(Display::TextureBytes(), 0u);
  EXPECT_THROW(Sprites::Get("props/items#nothing"), AssetError);
  EXPECT_THROW(Sprites::Sheet("props/nothing"), AssetError);
}

TEST_F(Drawing, OnlyThePagesOfASheetThatAreDrawnFromAreHeldAndEachShowsItsOwnPixels) {
  // The dot lies on the sheet's first page, the bolt lower down on a page of its own; each is drawn
  // a screen pixel to a texture pixel, so that its page is decoded whole.
  const Sprite& dot = *Sprites::Get("effects/particles#dot");
  const Sprite& bolt = *Sprites::Get("effects/particles#bolt1");
  ASSERT_NE(dot.texture, bolt.texture);
  ASSERT_GT(bolt.texture->y, 0);
  const auto texturePixels = [](const Sprite& sprite) {
    return sprite.uv.Size() * Vec2(sprite.texture->width, sprite.texture->height);
  };
  const auto bytesOf = [](const Texture& page) { return size_t(page.width) * page.height * 4; };
  PngReader picture(bolt.texture->file);
  ASSERT_LT(bytesOf(*dot.texture) + bytesOf(*bolt.texture),
            bytesOf({.width = picture.Width(), .height = picture.Height()}));

  constexpr int kWidth = 700, kHeight = 200;
  // The dot in a corner, the bolt in the middle.
  const auto areaOf = [&](const Sprite& sprite) {
    return Rect::Around(&sprite == &dot ? Vec2(40) : Vec2(kWidth, kHeight) / 2.f,
                        texturePixels(sprite));
  };
  const auto draw = [&](std::vector<const Sprite*> sprites) {
    return Display::Capture(kWidth, kHeight, kBlack, [&](Painter& painter) {
      for (const Sprite* sprite : sprites) {
        painter.DrawRect(sprite, areaOf(*sprite), {}, {}, {{0, 0}, {1, 1}});
      }
    });
  };
  draw({&dot});
  EXPECT_EQ(Display::TextureBytes(), bytesOf(*dot.texture));
  const Picture drawn = draw({&dot, &bolt});
  EXPECT_EQ(Display::TextureBytes(), bytesOf(*dot.texture) + bytesOf(*bolt.texture));

  // The bolt's own pixels, over black, against what the screen shows beside the dot.
  PngReader page(bolt.texture->file,
                 {bolt.texture->x, bolt.texture->y, bolt.texture->width, bolt.texture->height});
  const Vec2 size(page.Width(), page.Height());
  const Vec2 from = bolt.uv.min * size, to = bolt.uv.max * size;
  const Rect dotArea = areaOf(dot);
  Vec3 own(0), shown(0);
  for (int y = 0; y < page.Height(); ++y) {
    std::span<const uint8_t> row;
    // None come while it passes over the pages above.
    while (row.empty()) row = page.ReadRows(1);
    for (int x = int(from.x); y >= int(from.y) && y < int(to.y) && x < int(to.x); ++x) {
      const uint8_t* pixel = &row[size_t(x) * 4];
      own += Vec3(pixel[0], pixel[1], pixel[2]) * (pixel[3] / 255.f / 255.f);
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // The picture's rows go down, the painter's up.
      if (dotArea.Contains({x + 0.5f, kHeight - y - 0.5f})) continue;
      const Color seen = drawn.At(x, y);
      shown += Vec3(seen.r, seen.g, seen.b);
    }
  }
  ASSERT_GT(own.r + own.g + own.b, 1000);
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(shown[channel], own[channel], own[channel] * 0.03f + 50) << "channel " << channel;
  }
}

TEST_F(Drawing, ATextureIsDecodedAtTheSizeItIsShownAndAgainWhenShownLarger) {
  const Sprite& coin = *Sprites::Get("props/items#coin");
  // Drawing pixels on the screen per unit; the bake gives each 1.5 texture pixels.
  const auto show = [&](float pixels) {
    Display::Capture(400, 400, kBlack, [&](Painter& painter) {
      painter.DrawSprite(coin, Affine::Of({200, 200}, 0, Vec2(pixels)));
    });
    return Display::TextureBytes();
  };
  const size_t half = show(45);
  const size_t full = show(90);
  EXPECT_LT(half, full / 3);
  EXPECT_EQ(show(30), full) << "once loaded larger, it stays so";
}

TEST_F(Drawing, AWindowShowsATextureSmallerWhileItIsDecodedLargerOverItsNextFrames) {
  const Sprite& aurora = *Sprites::Get("scenery/frost#aurora");
  float pixelsPerUnit = 10;
  Display::OnOverlay().Add(&GameObject::Create("Sky"), [&](Painter& painter) {
    painter.DrawSprite(aurora, Affine::Of({120, 60}, 0, Vec2(pixelsPerUnit)));
  });
  Display::DrawAndWait();
  const size_t small = Display::TextureBytes();
  pixelsPerUnit = 27;
  // Decoding the frost's sheet whole takes far longer than a frame may spend on it, so the frame
  // is drawn at once, with what there is.
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1);
  EXPECT_EQ(Display::TextureBytes(), small);
  // The frames that follow are the same, yet it is finished, and then shown.
  int frames = 0;
  for (; frames < 1000 && Display::TextureBytes() == small; ++frames) Display::DrawAndWait();
  EXPECT_GT(frames, 1);
  EXPECT_GT(Display::TextureBytes(), small * 4);
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1) << "the larger one is drawn";

  // A scene that changes while it is being decoded larger leaves nothing behind.
  engine->Open("Second");
  Display::DrawAndWait();
  ASSERT_EQ(Display::TextureBytes(), 0u);
  pixelsPerUnit = 10;
  Display::OnOverlay().Add(&GameObject::Create("Sky"), [&](Painter& painter) {
    painter.DrawSprite(aurora, Affine::Of({120, 60}, 0, Vec2(pixelsPerUnit)));
  });
  Display::DrawAndWait();
  pixelsPerUnit = 27;
  Display::DrawAndWait();
  ASSERT_EQ(Display::TextureBytes(), small);
  engine->Open("Second");
  for (int i = 0; i < 5; ++i) Display::DrawAndWait();
  EXPECT_EQ(Display::TextureBytes(), 0u);
}

TEST_F(Drawing, AWindowDecodesATextureAgainSmallerOnceItHasLongShownItMuchSmaller) {
  const Sprite& aurora = *Sprites::Get("scenery/frost#aurora");
  float pixelsPerUnit = 10;
  const auto sky = [&] {
    Display::OnOverlay().Add(&GameObject::Create("Sky"), [&](Painter& painter) {
      painter.DrawSprite(aurora, Affine::Of({120, 60}, 0, Vec2(pixelsPerUnit)));
    });
  };
  engine->Open("Second");
  sky();
  Display::DrawAndWait();
  const size_t small = Display::TextureBytes();
  const Picture smallShown = Display::Shown();
  pixelsPerUnit = 27;
  for (int frame = 0; frame < 1000 && Display::TextureBytes() == small; ++frame) {
    Display::DrawAndWait();
  }
  const size_t large = Display::TextureBytes();
  ASSERT_GT(large, small * 4);

  // Shown small, as the game's logo is once it has made its entrance; the frames are all alike.
  pixelsPerUnit = 10;
  int frames = 0;
  for (; frames < 1000 && Display::TextureBytes() == large; ++frames) Display::DrawAndWait();
  EXPECT_GT(frames, 200) << "a glimpse of it smaller is no reason to decode it again";
  EXPECT_EQ(Display::TextureBytes(), small);
  Display::DrawAndWait();
  const Picture shown = Display::Shown();
  ASSERT_EQ(shown.pixels.size(), smallShown.pixels.size());
  for (size_t i = 0; i < shown.pixels.size(); ++i) {
    ASSERT_NEAR(shown.pixels[i], smallShown.pixels[i], 1) << "byte " << i;
  }

  // Shown larger now and then, it stays large enough for that.
  pixelsPerUnit = 27;
  for (frames = 0; frames < 1000 && Display::TextureBytes() == small; ++frames) {
    Display::DrawAndWait();
  }
  ASSERT_EQ(Display::TextureBytes(), large);
  for (int frame = 0; frame < 1000; ++frame) {
    pixelsPerUnit = frame % 100 == 0 ? 27 : 10;
    Display::DrawAndWait();
    ASSERT_EQ(Display::TextureBytes(), large) << "frame " << frame;
  }
}

TEST_F(Drawing, AStillWindowKeepsATextureAsLargeAsItShowsIt) {
  const Sprite& aurora = *Sprites::Get("scenery/frost#aurora");
  float pixelsPerUnit = 10, x = 120;
  engine->Open("Second");
  Display::OnOverlay().Add(&GameObject::Create("Sky"), [&](Painter& painter) {
    painter.DrawSprite(aurora, Affine::Of({x, 60}, 0, Vec2(pixelsPerUnit)));
  });
  Display::DrawAndWait();
  const size_t small = Display::TextureBytes();
  // Decoded larger while it moves, so that the larger one comes in a frame unlike the last.
  pixelsPerUnit = 27;
  for (int frame = 0; frame < 1000 && Display::TextureBytes() == small; ++frame) {
    x += 0.25f;
    Display::DrawAndWait();
  }
  const size_t large = Display::TextureBytes();
  ASSERT_GT(large, small * 4);
  // Then still, for longer than two of the spans over which a window's frames are measured: none
  // is drawn, and none decodes it again, whatever size the frames that were not measured get.
  int drawn = 0;
  for (int frame = 0; frame < 700; ++frame) {
    Display::DrawAndWait();
    drawn += Display::DrawCalls() > 0;
    ASSERT_EQ(Display::TextureBytes(), large) << "frame " << frame;
  }
  EXPECT_EQ(drawn, 0);
  // A picture that shows it larger still changes nothing in the window's frames.
  Display::Capture(400, 400, kBlack, [&](Painter& painter) {
    painter.DrawSprite(aurora, Affine::Of({200, 200}, 0, Vec2(60)));
  });
  const size_t pictured = Display::TextureBytes();
  drawn = 0;
  for (int frame = 0; frame < 700; ++frame) {
    Display::DrawAndWait();
    drawn += Display::DrawCalls() > 0;
    ASSERT_EQ(Display::TextureBytes(), pictured) << "frame " << frame;
  }
  EXPECT_EQ(drawn, 0);
}

TEST_F(Drawing, AFrameThatIsTheSameAsTheLastIsNeitherDrawnNorShown) {
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1);
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 0);
  square.transform.SetPosition(Vec2(0.01f, 0));
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1);
  camera.background = kBlue;
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1);
}

// The draw calls of each of `frames` frames in which the square moves, after `change` of the frame,
// each frame shown as it was drawn.
std::vector<int> DrawCallsWhileTheWorldMoves(LineRenderer& square, int frames,
                                             const std::function<void(int)>& change) {
  std::vector<int> calls;
  for (int frame = 0; frame < frames; ++frame) {
    square.transform.SetPosition(Vec2(0.05f * float(frame), 0));
    change(frame);
    Display::DrawAndWait();
    calls.push_back(Display::DrawCalls());
    ExpectShownAsDrawn(frame);
  }
  return calls;
}

// A world that moves in every frame, under a menu whose badge pulses.
TEST_F(Drawing, AMenuOverAMovingWorldIsDrawnAgainOnlyWhereItChanged) {
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  float badge = 4;
  Display::OnOverlay().Add(&GameObject::Create("Menu"), [&](Painter& painter) {
    for (int layer = 0; layer < 4; ++layer) {
      painter.DrawRect(nullptr, {{20, 10}, {220, 110}}, {}, {kBlue.WithAlpha(0.3f)});
    }
    painter.DrawRect(nullptr, {{30, 20}, {30 + badge, 20 + badge}}, {}, {kGreen.WithAlpha(0.7f)});
  });
  // From the fifth frame on the badge changes too, but not in the last.
  const std::vector<int> calls = DrawCallsWhileTheWorldMoves(square, 8, [&](int frame) {
    if (frame >= 5 && frame < 7) badge += 3;
  });
  // The world and the menu until the menu has stayed the same for three frames; then also the whole
  // menu into the texture, then the world and the texture alone, or with the badge's square of the
  // menu drawn again.
  EXPECT_EQ(calls, (std::vector{2, 2, 2, 3, 2, 3, 3, 2}));
}

// Badges that pulse all over a menu, in squares of their own.
TEST_F(Drawing, AMenuThatChangesInManyPlacesIsDrawnAgainInAFewRectangles) {
  Display::Resize(640, 360);
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  float pulse = 0.5f;
  Display::OnOverlay().Add(&GameObject::Create("Menu"), [&](Painter& painter) {
    for (int layer = 0; layer < 8; ++layer) {
      painter.DrawRect(nullptr, {{0, 0}, {640, 360}}, {}, {kBlue.WithAlpha(0.1f)});
    }
    for (int x = 0; x < 640; x += 2 * SteadyLayer::kSquare) {
      for (int y = 0; y < 360; y += 2 * SteadyLayer::kSquare) {
        const Vec2 corner(x + 20, y + 20);
        painter.DrawRect(nullptr, {corner, corner + Vec2(10)}, {}, {kGreen.WithAlpha(pulse)});
      }
    }
  });
  const std::vector<int> calls = DrawCallsWhileTheWorldMoves(square, 10, [&](int frame) {
    if (frame >= 5) pulse += 0.04f;
  });
  // Once kept, the world and the kept menu, and from the sixth frame on the rectangles of it drawn
  // again: as many as it may have, not one for each badge's square.
  constexpr int kRedrawn = 2 + int(SteadyLayer::kMostRedrawn);
  EXPECT_EQ(calls, (std::vector{2, 2, 2, 3, 2, kRedrawn, kRedrawn, kRedrawn, kRedrawn, kRedrawn}));
}

// A menu kept in a texture that slides for a few frames, which are drawn as they are, and settles.
TEST_F(Drawing, AMenuKeptAgainAfterItMovedShowsNothingOfWhereItWasBefore) {
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  float shift = 0;
  Display::OnOverlay().Add(&GameObject::Create("Menu"), [&](Painter& painter) {
    for (int layer = 0; layer < 4; ++layer) {
      painter.DrawRect(nullptr, {{20 + shift, 10}, {120 + shift, 110}}, {},
                       {kBlue.WithAlpha(0.3f)});
    }
  });
  const std::vector<int> calls = DrawCallsWhileTheWorldMoves(square, 16, [&](int frame) {
    if (frame >= 6 && frame < 9) shift += 30;
  });
  // Kept from the fourth frame; drawn as it is while it slides and until it has stayed put for
  // three frames; then kept again, drawn afresh whole into the same texture.
  EXPECT_EQ(calls, (std::vector{2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2}));
}

// What the allocator holds in blocks of their own, as large textures are.
size_t LargeBlockBytes() { return mallinfo2().hblkhd; }

TEST_F(Drawing, AMenuKeptInATextureLeavesNothingOfItsSceneBehind) {
  // The kept texture is as large as the window, and at this size a block of its own.
  constexpr int kWidth = 1280, kHeight = 720;
  Display::Resize(kWidth, kHeight);
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  const Sprite& aurora = *Sprites::Get("scenery/frost#aurora");
  Display::OnOverlay().Add(&GameObject::Create("Menu"), [&](Painter& painter) {
    // Layered, so that it is cheaper kept.
    for (int layer = 0; layer < 3; ++layer) {
      painter.DrawSprite(aurora, Affine::Of({kWidth / 2, kHeight / 2}, 0, Vec2(27)));
    }
  });
  for (int frame = 0; frame < 8; ++frame) {
    square.transform.SetPosition(Vec2(0.05f * float(frame), 0));
    Display::DrawAndWait();
  }
  ASSERT_EQ(Display::DrawCalls(), 2) << "the world and the kept menu";
  const size_t sheet = Display::TextureBytes(), held = LargeBlockBytes();
  ASSERT_GT(sheet, 4u << 20);
  // The sanitizers' allocator tells nothing of its blocks.
  if (held < sheet) GTEST_SKIP() << "the allocator does not count its large blocks";
  engine->Open("Second");
  Square(GameObject::Create("Square"), kRed);
  for (int frame = 0; frame < 3; ++frame) Display::DrawAndWait();
  EXPECT_EQ(Display::TextureBytes(), 0u);
  const size_t kept = size_t(kWidth) * kHeight * 4;
  EXPECT_LT(LargeBlockBytes() + sheet + kept, held + (1u << 20));
}

// Each size of window has a kept texture of its own, and those of the sizes left behind go.
TEST_F(Drawing, AKeptMenuInAWindowResizedAgainAndAgainHoldsOneTexture) {
  LineRenderer& square = Square(GameObject::Create("Square"), kRed);
  Display::OnOverlay().Add(&GameObject::Create("Menu"), [&](Painter& painter) {
    for (int layer = 0; layer < 4; ++layer) {
      painter.DrawRect(nullptr, {{0, 0}, {2000, 2000}}, {}, {kBlue.WithAlpha(0.2f)});
    }
  });
  const auto keepAt = [&](int width, int height) {
    Display::Resize(width, height);
    for (int frame = 0; frame < 8; ++frame) {
      square.transform.SetPosition(Vec2(0.05f * float(frame), 0));
      Display::DrawAndWait();
    }
    ASSERT_EQ(Display::DrawCalls(), 2) << "the world and the kept menu, at " << width;
  };
  keepAt(800, 600);
  const size_t held = LargeBlockBytes();
  if (held < size_t(800) * 600 * 4) GTEST_SKIP() << "the allocator does not count its large blocks";
  for (const int width : {1000, 1200, 900, 1100}) keepAt(width, 600);
  keepAt(800, 600);
  // Four more textures of 2 to 3 MB would have stayed.
  EXPECT_LT(LargeBlockBytes(), held + (1u << 20));
}

size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * size_t(sysconf(_SC_PAGESIZE));
}

TEST_F(Drawing, WhatAScenesStartLeftFreeInTheHeapIsHandedBack) {
  Display::DrawAndWait();
  // Every fiftieth block stays, so that the heap cannot shrink from its top: the blocks freed
  // between two that stay leave a hole of nearly 200 KB, resident until it is handed back.
  constexpr int kBlocks = 6000, kKeptEvery = 50, kBlock = 4000;
  std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
  for (auto& block : blocks) {
    block = std::make_unique_for_overwrite<char[]>(kBlock);
    std::fill_n(block.get(), kBlock, 1);
  }
  for (int i = 0; i < kBlocks; ++i) {
    if (i % kKeptEvery != 0) blocks[size_t(i)].reset();
  }
  const size_t before = ResidentBytes();
  if (mallinfo2().fordblks < size_t(kBlocks) * kBlock / 2) GTEST_SKIP() << "another allocator";
  engine->Open("Second");
  Square(GameObject::Create("Square"), kRed);
  for (int frame = 0; frame < 150; ++frame) Display::DrawAndWait();
  EXPECT_LT(ResidentBytes() + 10'000'000, before);
}

// As the loading screen goes on covering a new scene for its first frames, and then goes.
TEST_F(Drawing, WhatOnlyAScenesFirstFramesDrewGoesSoonAfter) {
  const Sprite& coin = *Sprites::Get("props/items#coin");
  const Sprite& aurora = *Sprites::Get("scenery/frost#aurora");
  int frames = 0;
  const auto draw = [&](Painter& painter) {
    painter.DrawSprite(coin, Affine::Of({60, 60}, 0, Vec2(40)));
    if (frames < 20) painter.DrawSprite(aurora, Affine::Of({180, 60}, 0, Vec2(10)));
  };
  Display::OnOverlay().Add(&GameObject::Create("Alone"), [&](Painter& painter) {
    painter.DrawSprite(coin, Affine::Of({60, 60}, 0, Vec2(40)));
  });
  Display::DrawAndWait();
  const size_t coinBytes = Display::TextureBytes();
  engine->Open("Second");
  Display::OnOverlay().Add(&GameObject::Create("Screen"), draw);
  for (; frames < 20; ++frames) Display::DrawAndWait();
  ASSERT_GT(Display::TextureBytes(), coinBytes);
  for (; frames < 150; ++frames) Display::DrawAndWait();
  EXPECT_EQ(Display::TextureBytes(), coinBytes);
}

// As the next scene draws the same art as the last behind the loading screen: it is neither
// dropped nor decoded again. But art that is never seen goes soon after.
TEST_F(Drawing, ArtThatTheNextSceneAsksForBehindWhatCoversItStaysAWhile) {
  const Sprite& coin = *Sprites::Get("props/items#coin");
  const auto drawCoin = [&](Painter& painter) {
    painter.DrawSprite(coin, Affine::Of({60, 60}, 0, Vec2(40)));
  };
  Display::OnOverlay().Add(&GameObject::Create("Menu"), drawCoin);
  Display::DrawAndWait();
  const size_t coinBytes = Display::TextureBytes();
  ASSERT_GT(coinBytes, 0u);
  engine->Open("Second");
  Display::OnOverlay().Add(&GameObject::Create("Battle"), [&](Painter& painter) {
    drawCoin(painter);
    painter.DrawRect(nullptr, {{0, 0}, {240, 120}}, {}, {kBlue});
  });
  Display::DrawAndWait();
  EXPECT_EQ(Display::DrawCalls(), 1) << "the cover alone";
  EXPECT_EQ(Display::TextureBytes(), coinBytes);
  for (int frame = 0; frame < 150; ++frame) Display::DrawAndWait();
  EXPECT_EQ(Display::TextureBytes(), 0u);
}

TEST_F(Drawing, TextSurvivesItsAtlasFillingUpInTheMiddleOfAFrame) {
  const auto write = [](Painter& painter, const char* words, Vec2 at, float size, float outline) {
    TextLayout layout;
    layout.Set(words, {.size = size});
    layout.Draw(painter, {at, at}, {}, {.outline = outline});
  };
  const auto label = [&](Painter& painter) { write(painter, "Wave", {50, 25}, 30, 0.1f); };
  const Picture alone = Display::Capture(100, 50, kBlue, label);
  const Picture crowded = Display::Capture(100, 50, kBlue, [&](Painter& painter) {
    label(painter);
    for (int i = 1; i < 5; ++i) write(painter, "ABCDEFGHKMNOQRSUW", {0, 999}, 170, i * 0.01f);
  });
  EXPECT_NE(alone.pixels, Display::Capture(100, 50, kBlue, [](Painter&) {}).pixels);
  EXPECT_EQ(alone.pixels, crowded.pixels);
}

TEST_F(Drawing, TheGlyphAtlasGrowsAsFarAsItsSceneNeedsAndTheNextSceneStartsItSmall) {
  constexpr size_t kFirst = size_t(GlyphAtlas::kSize) * GlyphAtlas::kFirstHeight * 4;
  const auto write = [](float size) {
    return Display::Capture(400, 100, kBlue, [&](Painter& painter) {
      TextLayout layout;
      layout.Set("Wave 12", {.size = size});
      layout.Draw(painter, {{200, 50}, {200, 50}}, {}, {.outline = 0.1f});
    });
  };
  const Picture small = write(30);
  EXPECT_EQ(Display::GlyphBytes(), kFirst);
  // Glyphs of the largest size are about 200 pixels square, and each outline makes them afresh.
  Display::Capture(100, 100, kBlue, [](Painter& painter) {
    for (int i = 1; i < 4; ++i) {
      TextLayout layout;
      layout.Set("ABCDEFGH", {.size = 170});
      layout.Draw(painter, {{0, 999}, {0, 999}}, {}, {.outline = i * 0.01f});
    }
  });
  EXPECT_GT(Display::GlyphBytes(), kFirst);
  EXPECT_LE(Display::GlyphBytes(), size_t(GlyphAtlas::kSize) * GlyphAtlas::kSize * 4);
  // Made afresh in the grown atlas, the text is as it was.
  EXPECT_EQ(write(30).pixels, small.pixels);
  engine->Open("Second");
  EXPECT_EQ(write(30).pixels, small.pixels);
  EXPECT_EQ(Display::GlyphBytes(), kFirst);
}

TEST_F(Drawing, GlyphsOfEverySizeShareTheAtlasRowsAndFitWhereTheirPixelsFit) {
  // A menu's characters at each size, plain and outlined: their glyphs differ in height, and
  // together they cover less than half the first rows.
  std::vector<Rect> places;
  Display::Capture(100, 100, kBlue, [&](Painter& painter) {
    GlyphAtlas& atlas = painter.GetDevice().glyphs;
    for (const float size : {14.f, 20.f, 26.f, 34.f, 44.f, 56.f, 72.f}) {
      for (const float outline : {0.f, 0.15f}) {
        for (const Font font : {Font::Body, Font::Body}) {
          for (const char character : std::string_view("Play 12")) {
            const Sprite* glyph = atlas.Get(painter, font, char32_t(character), size, outline);
            // Sizes that are drawn from the same pixel size share their glyphs.
            if (glyph && std::ranges::none_of(places, [&](const Rect& place) {
                  return place.min == glyph->uv.min;
                })) {
              places.push_back(glyph->uv);
            }
          }
        }
      }
    }
  });
  EXPECT_EQ(Display::GlyphBytes(), size_t(GlyphAtlas::kSize) * GlyphAtlas::kFirstHeight * 4);
  // Each within the texture and clear of every other, the clear pixel round it included.
  const Vec2 extent(GlyphAtlas::kSize, GlyphAtlas::kFirstHeight);
  const auto pixels = [&](const Rect& uv) {
    return Rect{glm::round(uv.min * extent) - 1.f, glm::round(uv.max * extent) + 1.f};
  };
  for (size_t i = 0; i < places.size(); ++i) {
    const Rect a = pixels(places[i]);
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(a.min, Vec2(0))) &&
                glm::all(glm::lessThanEqual(a.max, extent)));
    for (size_t j = i + 1; j < places.size(); ++j) {
      const Rect b = pixels(places[j]);
      EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
          << i << " and " << j;
    }
  }
}

TEST_F(Drawing, AnAtlasFullOfGlyphsNoLongerDrawnStartsAgainAsLargeAsItWas) {
  constexpr size_t kFirst = size_t(GlyphAtlas::kSize) * GlyphAtlas::kFirstHeight * 4;
  const auto write = [](const char* words) {
    return Display::Capture(400, 100, kBlue, [&](Painter& painter) {
      TextLayout layout;
      layout.Set(words, {.size = 60});
      layout.Draw(painter, {{200, 50}, {200, 50}}, {}, {.outline = 0.2f});
    });
  };
  const Picture first = write("ABCDE");
  // Screens in turn, each with words of its own, shown long enough for the one before the last to
  // be no longer drawn. Together their glyphs would fill more than the first rows.
  for (const char* words :
       {"ABCDE", "FGHIJ", "KLMNO", "PQRST", "UVWXY", "01234", "56789", "Z&?!"}) {
    for (uint64_t frame = 0; frame < GlyphAtlas::kRecentFrames; ++frame) write(words);
  }
  EXPECT_EQ(Display::GlyphBytes(), kFirst);
  EXPECT_EQ(write("ABCDE").pixels, first.pixels);
}

TEST_F(Drawing, TheTallestGlyphsFillTheFirstRowsOfAFreshAtlas) {
  // At the largest size with the thickest outline, braces are as tall as the atlas starts.
  const Picture shown = Display::Capture(400, 300, kBlue, [](Painter& painter) {
    TextLayout layout;
    layout.Set("{[]}", {.size = 176});
    layout.Draw(painter, {{200, 150}, {200, 150}}, {}, {.color = kRed, .outline = 0.25f});
  });
  int filled = 0, outlined = 0;
  for (size_t i = 0; i < shown.pixels.size(); i += 4) {
    const uint8_t* pixel = &shown.pixels[i];
    filled += pixel[0] > 128;
    outlined += pixel[0] < 60 && pixel[1] < 60 && pixel[2] < 60;
  }
  EXPECT_GT(filled, 2000);
  EXPECT_GT(outlined, 2000);
  EXPECT_EQ(Display::GlyphBytes(), size_t(GlyphAtlas::kSize) * GlyphAtlas::kFirstHeight * 4);
}

TEST_F(Drawing, AWindowsFrameMakesAShareOfItsGlyphsAndShowsTheRestAtAnotherSizeMeanwhile) {
  Display::Resize(1400, 300);
  float size = 176;
  Display::OnOverlay().Add(&GameObject::Create("Banner"), [&](Painter& painter) {
    TextLayout layout;
    layout.Set("MONSTERS", {.font = Font::Body, .size = size});
    layout.Draw(painter, {{700, 150}, {700, 150}}, {}, {.color = kRed, .outline = 0.25f});
  });
  const auto ink = [] {
    const Picture shown = Display::Shown();
    int inked = 0;
    for (size_t i = 0; i < shown.pixels.size(); i += 4) inked += shown.pixels[i] > 0;
    return inked;
  };
  // Each frame stops once it has made its share, which its last large glyph may pass; the rest are
  // made smaller, at 72 pixels.
  constexpr int kLargest = (176 + 2 * 46) * (176 + 2 * 46) + GlyphAtlas::kPixelsPerGlyph;
  constexpr int kSmall = (72 + 2 * 20) * (72 + 2 * 20) + GlyphAtlas::kPixelsPerGlyph;
  constexpr int kMost = GlyphAtlas::kPixelsMadePerFrame + kLargest + 16 * kSmall;
  Display::DrawAndWait();
  const int early = ink();
  int frames = 1, made = Display::GlyphPixelsMade();
  for (; frames < 100 && Display::GlyphPixelsMade() > 0; ++frames) {
    EXPECT_LT(Display::GlyphPixelsMade(), kMost);
    Display::DrawAndWait();
    made += Display::GlyphPixelsMade();
  }
  EXPECT_GT(frames, 3);
  EXPECT_GT(made, 3 * GlyphAtlas::kPixelsMadePerFrame);
  // Meanwhile the text was all there. So it is when it grows: the sizes made stand in.
  EXPECT_NEAR(early, ink(), ink() / 10.);
  size = 100;
  Display::DrawAndWait();
  size = 150;
  Display::DrawAndWait();
  EXPECT_LT(Display::GlyphPixelsMade(), kMost);
  EXPECT_NEAR(ink(), early * std::pow(150.f / 176, 2), early / 10.);
}

}  // namespace
}  // namespace brumax
