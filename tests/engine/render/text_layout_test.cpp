/*
 * Lays out short strings and compares their sizes, line counts and caret positions, mostly with
 * those of other layouts rather than with fixed widths.
 */
#include "engine/render/text/text_layout.h"

#include <gtest/gtest.h>

namespace brumax {
namespace {

TextLayout Laid(std::string_view text, TextFormat format = {}) {
  TextLayout layout;
  layout.Set(text, format);
  return layout;
}

TEST(TextLayout, WrapsBetweenWordsAndInsideOneThatIsTooLong) {
  // Exactly the width of two words: a third has to wrap, while spaces at the end of the line must
  // not.
  const float room = Laid("giant giant").Size().x;
  const struct {
    const char* text;
    int lines;
  } cases[] = {{"", 1},
               {"giant giant", 1},
               {"giant giant   ", 1},
               {"giant giant giant", 2},
               {"giant\n\ngiant", 3},
               {"a giantgiantgiant", 3}};
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = Laid(text, {.wrapWidth = room});
    EXPECT_EQ(layout.LineCount(), lines) << text;
    EXPECT_LE(layout.Size().x, room * 1.001f) << text;
  }
  // A line takes at least one letter, however narrow the room.
  EXPECT_EQ(Laid("abc", {.wrapWidth = 1}).LineCount(), 3);
}

TEST(TextLayout, CaretsCountBytesAndBadBytesAreHarmless) {
  const TextLayout layout = Laid("é\xff!");
  // The é is two bytes long, so caret 2 stands behind it and caret 3 behind the stray byte, which
  // has a width of its own. A caret past the end stays at the end.
  EXPECT_NEAR(layout.CaretX(2), Laid("é").Size().x, 0.5f);
  EXPECT_GT(layout.CaretX(3), layout.CaretX(2));
  EXPECT_FLOAT_EQ(layout.CaretX(99), layout.Size().x);
}

TEST(TextLayout, SpritesAreEmbeddedOnlyWithASpriteSet) {
  EXPECT_NEAR(Laid("<sprite=coin>", {.size = 20, .spriteSet = "props/items"}).Size().x, 20, 1);
  EXPECT_GT(Laid("<sprite=coin>", {.size = 20}).Size().x, 60);
}

}  // namespace
}  // namespace brumax
