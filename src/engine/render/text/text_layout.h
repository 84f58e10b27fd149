// The one way that text is measured, wrapped and drawn, in the world and in the interface.
// Measuring needs no display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/painter.h"

namespace brumax {

// The heading face has capitals only.
enum class Font { Heading, Body };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// What decides where the glyphs go.
struct TextFormat {
  Font font = Font::Body;
  // The em, in the caller's units. Capitals are about 0.7 of it high.
  float size = 24;
  // Lines break between words to fit this, and inside a word that is too long. 0: only at "\n".
  float wrapWidth = 0;
  // The height of a line, as a share of `size`.
  float lineHeight = 1.2f;
  // A sheet whose parts the text may embed, as "<sprite=0>" or "<sprite=coin>".
  std::string_view spriteSet;

  bool operator==(const TextFormat&) const = default;
};

struct TextPaint {
  Color color;
  // The outline's thickness, as a share of the size. It fades with `color`.
  float outline = 0;
  Color outlineColor = Color::Hex(0x140c22);
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  // One for each character, multiplied with `color`; characters beyond its end take `color` alone.
  std::span<const Color> characterColors;
};

class TextLayout {
 public:
  // Cheap when nothing has changed. The text is UTF-8.
  void Set(std::string_view text, const TextFormat& format);

  // The widest line by the height of all lines.
  Vec2 Size() const;
  int LineCount() const { return int(lineWidths.size()); }
  // How far into its line the character at this byte of the text begins.
  float CaretX(size_t byteIndex) const;

  // Aligned in `box` (y up), which may be a mere point, and is not a clip.
  void Draw(Painter& painter, const Rect& box, const Affine& placement,
            const TextPaint& paint = {}) const;

 private:
  struct Glyph {
    char32_t character;
    const Sprite* sprite;
    size_t byteIndex;
    float x, advance;
    int line;
  };

  void ReadGlyphs();
  void BreakLines();

  std::string text, spriteSet;
  TextFormat format;
  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;
};

}  // namespace brumax
