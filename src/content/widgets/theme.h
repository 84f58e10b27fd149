// The game's one look: its colours, text styles and the parts of assets/art/ui/kit.svg.
#pragma once

#include <string_view>

#include "engine/render/text/text_layout.h"

namespace brumax {

struct Theme {
  static constexpr Color kInk = Color::Hex(0x150d1f);
  static constexpr Color kText = Color::Hex(0xffffff);
  static constexpr Color kSoftText = Color::Hex(0xc9bcec);
  static constexpr Color kEmber = Color::Hex(0xff9d2e);
  static constexpr Color kGold = Color::Hex(0xffd84a);
  static constexpr Color kGem = Color::Hex(0xff86ee);
  static constexpr Color kHealth = Color::Hex(0xff4a44);
  static constexpr Color kSpecial = Color::Hex(0x4fd8ff);
  static constexpr Color kGood = Color::Hex(0x8bf05a);
  static constexpr Color kViolet = Color::Hex(0xb57bff);
  static constexpr Color kTrail = Color::Hex(0xfff3b0);

  // The size of a touch target. None is ever smaller than the least, in 720ths of the screen's
  // height: on a taller canvas, as at 4:3, controls grow to keep it.
  static constexpr float kTouch = 72, kLeastTouch = 66;
  // Between a widget and the screen's edge, and between neighbours.
  static constexpr float kMargin = 24, kGap = 16;

  // A frame or an icon by its id in the kit: "gold", "card", "button_primary". The soft lights,
  // "glow", "rays" and "streak", are a sheet apart: they are often shown far larger than they are
  // drawn, which would otherwise have the whole kit decoded at full size.
  static const Sprite* Kit(std::string_view part);
};

struct TextStyle {
  Font font;
  float size;
  Color color = Theme::kText;
  float outline = 0.09f;

  constexpr TextStyle Sized(float newSize) const { return {font, newSize, color, outline}; }
  constexpr TextStyle In(Color newColor) const { return {font, size, newColor, outline}; }
};

// The first three have capitals only; names, codes and messages take the others.
inline constexpr TextStyle kTitleText{Font::Heading, 52};
inline constexpr TextStyle kHeadingText{Font::Heading, 36};
inline constexpr TextStyle kCaptionText{Font::Heading, 26, Theme::kSoftText};
inline constexpr TextStyle kBodyText{Font::Body, 26};
inline constexpr TextStyle kSmallText{Font::Body, 20, Theme::kSoftText};

// A button's colour says what it does: the main way on, any other, gain, loss, an advertisement.
enum class Tone { Primary, Secondary, Confirm, Danger, Info };

const Sprite* ButtonSprite(Tone tone);

// Canvases, bottom to top.
enum CanvasOrder { kHudOrder = 0, kMenuOrder = 10, kFadeOrder = 20, kOverlayOrder = 30 };

}  // namespace brumax
