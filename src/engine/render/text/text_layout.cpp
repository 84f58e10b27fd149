/*
 * Turns UTF-8 text, with sprites embedded as tags, into glyphs with fixed places, and paints them.
 * Setting the text reads it into glyphs with their advances and then breaks these into lines;
 * measuring, caret lookup and drawing only read what that left behind. A glyph's x counts from the
 * start of its own line in the caller's units, and alignment is added only while drawing, so one
 * layout can be drawn into different boxes and placements without being worked out again.
 */
#include "engine/render/text/text_layout.h"

#include <utf8cpp/utf8.h>

#include "engine/render/device.h"
#include "engine/render/text/typeface.h"

namespace brumax {
namespace {

constexpr std::string_view kSpriteTag = "<sprite=";
constexpr char32_t kReplacement = 0xfffd;

// The sprite that a tag at the start of `rest` names, if it is such a tag.
const Sprite* EmbeddedSprite(std::string_view rest, std::string_view spriteSet) {
  if (spriteSet.empty() || !rest.starts_with(kSpriteTag) || rest.find('>') == rest.npos) {
    return nullptr;
  }
  // For "<sprite=coin>" the prefix is 8 long and '>' stands at 12, so the name is the 4 characters
  // "coin".
  const auto name = rest.substr(kSpriteTag.size(), rest.find('>') - kSpriteTag.size());
  const auto sheet = Sprites::Sheet(spriteSet);
  for (size_t i = 0; i < sheet.size(); ++i) {
    // A part matches by name or by its plain decimal index, and the first match wins. A tag that
    // matches nothing is laid out as ordinary text.
    if (sheet[i].part == name || std::to_string(i) == name) return &sheet[i];
  }
  return nullptr;
}

// Text can come from another player, so a malformed byte is shown rather than trusted.
char32_t NextCharacter(const std::string& text, size_t& at) {
  auto cursor = text.begin() + long(at);
  try {
    const char32_t character = utf8::next(cursor, text.end());
    at = cursor - text.begin();
    return character;
  } catch (const utf8::exception&) {
    // Stepping over just one byte keeps any good character right behind it, and makes sure that
    // the reading loop moves on.
    ++at;
    return kReplacement;
  }
}

bool IsBlank(char32_t character) { return character <= ' '; }

}  // namespace

void TextLayout::Set(std::string_view newText, const TextFormat& newFormat) {
  TextFormat metrics = newFormat;
  // The caller's view may dangle by the next call, so the kept format has none. The set's name is
  // kept as a string and compared apart.
  metrics.spriteSet = {};
  // The line count is 0 only before the first call, since breaking leaves at least one line. So a
  // first call with empty text still lays it out.
  if (LineCount() > 0 && newText == text && metrics == format && newFormat.spriteSet == spriteSet) {
    return;
  }
  text = newText;
  spriteSet = newFormat.spriteSet;
  format = metrics;
  ReadGlyphs();
  BreakLines();
}

void TextLayout::ReadGlyphs() {
  Typeface& face = Typeface::Of(format.font);
  glyphs.clear();
  for (size_t at = 0; at < text.size();) {
    Glyph glyph{.character = kReplacement,
                .sprite = EmbeddedSprite(std::string_view(text).substr(at), spriteSet),
                .byteIndex = at};
    if (glyph.sprite) {
      // The tag was recognised only because it has a '>', so this search finds one.
      at = text.find('>', at) + 1;
      // A sprite is one em high and keeps its proportions: 32 by 16 pixels at size 24 advances 48.
      glyph.advance = format.size * glyph.sprite->PixelSize().x / glyph.sprite->PixelSize().y;
    } else {
      glyph.character = NextCharacter(text, at);
      // Control characters, line breaks among them, take no width.
      if (glyph.character >= ' ') glyph.advance = face.Advance(glyph.character) * format.size;
      if (!glyphs.empty()) {
        // Kerning belongs to a pair, so it is added to the earlier glyph once the later one is
        // known.
        glyphs.back().advance +=
            face.Kerning(glyphs.back().character, glyph.character) * format.size;
      }
    }
    glyphs.push_back(glyph);
  }
}

void TextLayout::BreakLines() {
  // Text that was measured and then given exactly that width must not wrap by a rounding error.
  const float room = format.wrapWidth > 0 ? format.wrapWidth * 1.0001f : INFINITY;
  lineWidths.assign(1, 0);
  float x = 0, widthBeforeWord = 0;
  size_t lineStart = 0, wordStart = 0;
  const auto startLine = [&](size_t first) {
    lineWidths.push_back(0);
    x = 0;
    lineStart = wordStart = first;
  };
  for (size_t i = 0; i < glyphs.size(); ++i) {
    // Blanks hang over the edge instead of wrapping. The first glyph of a line stays there however
    // wide it is, or the loop would never get past it.
    if (!IsBlank(glyphs[i].character) && i > lineStart && x + glyphs[i].advance > room) {
      // With room for 10 and advances of 2, "ab cdef" overflows at "e". The line's width goes back
      // to 4, that of "ab", and the loop resumes at "c" on a new line. A word that began the line
      // is split at the glyph that overflowed.
      if (wordStart > lineStart) {
        lineWidths.back() = widthBeforeWord;
        i = wordStart;
      }
      startLine(i);
    }
    Glyph& glyph = glyphs[i];
    glyph.x = x;
    glyph.line = LineCount() - 1;
    x += glyph.advance;
    if (glyph.character == '\n') {
      startLine(i + 1);
    } else if (IsBlank(glyph.character)) {
      // Blanks move x but not the line's width, so trailing ones don't shift aligned text.
      wordStart = i + 1;
      widthBeforeWord = lineWidths.back();
    } else {
      lineWidths.back() = x;
    }
  }
}

Vec2 TextLayout::Size() const {
  if (lineWidths.empty()) return {};
  return {std::ranges::max(lineWidths), float(LineCount()) * format.lineHeight * format.size};
}

float TextLayout::CaretX(size_t byteIndex) const {
  for (const Glyph& glyph : glyphs) {
    // A byte inside a tag or a longer character gives the start of the next glyph.
    if (glyph.byteIndex >= byteIndex) return glyph.x;
  }
  return glyphs.empty() ? 0 : glyphs.back().x + glyphs.back().advance;
}

void TextLayout::Draw(Painter& painter, const Rect& box, const Affine& placement,
                      const TextPaint& paint) const {
  const float size = format.size, lineHeight = format.lineHeight * size;
  const float screenSize = size * glm::length((painter.view * placement).y);
  // Written as a negation so that a size that is not a number is skipped too.
  if (glyphs.empty() || paint.color.a <= 0 || !(screenSize >= 1)) return;
  // 0, a half or all of the spare room comes before the text.
  const float across = float(paint.align) / 2, down = float(paint.verticalAlign) / 2;
  // In a box 100 high, text 40 high in the middle starts 30 below the top. In a mere point the
  // spare room is negative, so the text starts 20 above it.
  const float top = box.max.y - (box.Size().y - Size().y) * down;
  const float capHeight = Typeface::Of(format.font).CapHeight() * size;
  GlyphAtlas& atlas = painter.GetDevice().glyphs;

  // All outlines go first, so that none covers a neighbour's face.
  for (const bool outlining : {true, false}) {
    if (outlining && paint.outline <= 0) continue;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const Glyph& glyph = glyphs[i];
      if (IsBlank(glyph.character)) continue;
      // Capitals are centred in their line.
      const Vec2 middle(box.min.x + (box.Size().x - lineWidths[glyph.line]) * across + glyph.x,
                        top - (float(glyph.line) + 0.5f) * lineHeight);
      Color color = paint.color;
      if (i < paint.characterColors.size()) color = color * paint.characterColors[i];
      if (glyph.sprite) {
        const Rect area{middle - Vec2(0, size / 2), middle + Vec2(glyph.advance, size / 2)};
        // Sprites have no outline and keep their own colours, following only the text's alpha.
        if (!outlining) painter.DrawRect(glyph.sprite, area, placement, {{1, 1, 1, color.a}});
        continue;
      }
      // The outline lies under the face too, so it fades faster, lest fading text turn dark.
      if (outlining) color = paint.outlineColor * Color{1, 1, 1, color.a * color.a};
      const Affine pen{{size, 0}, {0, size}, middle - Vec2(0, capHeight / 2)};
      if (const Sprite* picture = atlas.Get(painter, format.font, glyph.character, screenSize,
                                            outlining ? paint.outline : 0)) {
        painter.DrawSprite(*picture, placement * pen, {color});
      }
    }
  }
}

}  // namespace brumax
