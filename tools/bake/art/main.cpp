// bake-art ART_FOLDER SOURCE OUTPUT_STEM
// Turns one drawing (.svg) or skin (.skin.json) into OUTPUT_STEM.png and OUTPUT_STEM.atlas.json.
// docs/art.md describes the attributes that it reads.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "bitmap.h"
#include "outline.h"
#include "svg_document.h"

namespace brumax::bake {
namespace {

// Art is drawn for a 720-line screen; this keeps it sharp at 1080 lines.
constexpr double kDefaultScale = 1.5;
constexpr int kBleed = 1;
constexpr int kLargestTexture = 4096;
// Sprites this wide are cut into strips of about this width, both in drawing pixels.
constexpr double kWideSprite = 500, kStripWidth = 64;

struct BakedSprite {
  const SvgElement* element;
  Bitmap bitmap;
  Box box;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

double ScaleOf(const SvgElement& element, double inherited) {
  const auto scale = element.Numbers("data-scale", 1);
  if (scale.empty()) return inherited;
  if (scale[0] <= 0) throw std::runtime_error("data-scale must be above 0");
  return scale[0];
}

// Draws one part, or with none the whole document.
BakedSprite Draw(const SvgDocument& document, const SvgElement* part, const std::string& scratch) {
  const SvgElement& element = part ? *part : document.Root();
  const double scale = ScaleOf(element, ScaleOf(document.Root(), kDefaultScale));
  const std::optional<Box> frame = element.BoxOf("data-box");
  const Box view = frame.value_or(document.Canvas());
  const auto pixels = [&](double length) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
  };
  Bitmap bitmap = Bitmap::Rasterise(document.Excerpt(view, part), pixels(view.width),
                                    pixels(view.height), scratch);
  if (!part || frame) return {&element, std::move(bitmap), view};

  // A clear pixel all round keeps the edge smooth when the sprite is turned.
  const PixelRect ink = bitmap.InkBounds();
  const PixelRect kept{ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  const double across = view.width / bitmap.width, down = view.height / bitmap.height;
  return {
      &element,
      bitmap.Cropped(kept),
      {view.x + kept.x * across, view.y + kept.y * down, kept.width * across, kept.height * down}};
}

// The longest run of rows that are opaque all across `columns`, [first, end) from the top, less
// a row at each end that filtering mixes with what lies beyond. Beyond the bitmap the edge repeats.
std::pair<int, int> SolidRows(const Bitmap& bitmap, int left, int right) {
  left = std::max(left, 0), right = std::min(right, bitmap.width);
  int best = 0, bestEnd = 0, run = 0;
  for (int y = 0; y < bitmap.height; ++y) {
    bool opaque = true;
    for (int x = left; x < right && opaque; ++x) opaque = bitmap.At(x, y).a == 255;
    run = opaque ? run + 1 : 0;
    if (run > best) best = run, bestEnd = y + 1;
  }
  int first = bestEnd - best, end = bestEnd;
  if (first > 0) ++first;
  if (end < bitmap.height) --end;
  return end > first ? std::pair(first, end) : std::pair(0, 0);
}

// For each strip, the lowest and highest ink as shares of the height, from the bottom, and where
// it is wholly opaque. Clear pixels cost as much to draw as any other, and a backdrop is mostly
// clear; what lies behind opaque ones costs nothing.
std::pair<nlohmann::json, nlohmann::json> Strips(const BakedSprite& sprite) {
  auto strips = nlohmann::json::array(), solid = nlohmann::json::array();
  const Bitmap& bitmap = sprite.bitmap;
  const int count = sprite.box.width < kWideSprite ? 0 : int(sprite.box.width / kStripWidth);
  const double height = bitmap.height;
  for (int i = 0; i < count; ++i) {
    // Filtering reaches a pixel further each way.
    const int left = bitmap.width * i / count - 1, right = bitmap.width * (i + 1) / count + 2;
    const PixelRect ink = bitmap.Cropped({left, 0, right - left, bitmap.height}).InkBounds();
    strips.push_back({1 - (ink.y + ink.height + 1) / height, 1 - (ink.y - 1) / height});
    const auto [first, end] = SolidRows(bitmap, left, right);
    solid.push_back({1 - end / height, 1 - first / height});
  }
  return {strips, solid};
}

// Whether the stretching middle of a sliced sprite is opaque all over, with a few pixels of its
// borders round it that filtering and shrinking mix in; never where it reaches the sprite's edge.
bool SolidMiddle(const BakedSprite& sprite, const std::vector<double>& border) {
  constexpr int kMixed = 4;
  if (std::ranges::all_of(border, [](double side) { return side <= 0; })) return false;
  const Bitmap& bitmap = sprite.bitmap;
  const double across = bitmap.width / sprite.box.width, down = bitmap.height / sprite.box.height;
  // A middle that reaches the sprite's edge is mixed there with what lies beyond it.
  const auto inside = [](double side, double scale) {
    return static_cast<int>(std::floor(side * scale)) - kMixed;
  };
  const int left = inside(border[0], across), top = inside(border[1], down);
  const int right = bitmap.width - inside(border[2], across);
  const int bottom = bitmap.height - inside(border[3], down);
  if (std::min({left, top, bitmap.width - right, bitmap.height - bottom}) < 0) return false;
  if (right <= left || bottom <= top) return false;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (bitmap.At(x, y).a != 255) return false;
    }
  }
  return true;
}

nlohmann::json Describe(const BakedSprite& sprite, const PixelRect& rect, bool isPart) {
  const Box& box = sprite.box;
  auto pivot = sprite.element->Numbers("data-pivot", 2);
  if (pivot.empty()) pivot = {box.x + box.width / 2, box.y + box.height / 2};
  auto border = sprite.element->Numbers("data-border", 4);
  border.resize(4);
  const auto [strips, solid] = Strips(sprite);
  // As shares of the width and of the height from the bottom.
  auto outline = nlohmann::json::array(), interior = nlohmann::json::array();
  if (isPart && strips.empty()) {
    const Bitmap& bitmap = sprite.bitmap;
    for (const auto& [x, y] : Outline(bitmap)) {
      outline.push_back({x / bitmap.width, 1 - y / bitmap.height});
    }
    if (const PixelRect opaque = Interior(bitmap); opaque.width > 0) {
      interior = {
          double(opaque.x) / bitmap.width, 1 - double(opaque.y + opaque.height) / bitmap.height,
          double(opaque.x + opaque.width) / bitmap.width, 1 - double(opaque.y) / bitmap.height};
    }
  }
  return {{"part", isPart ? sprite.element->Text("id") : ""},
          {"rect", {rect.x, rect.y, rect.width, rect.height}},
          {"box", {box.x, box.y, box.width, box.height}},
          {"pivot", pivot},
          {"border", border},
          {"strips", strips},
          {"solid", solid},
          {"outline", outline},
          {"interior", interior},
          {"solidMiddle", SolidMiddle(sprite, border)}};
}

std::vector<BakedSprite> DrawSheet(const SvgDocument& document, const std::string& scratch) {
  if (document.Parts().empty()) throw std::runtime_error("the sheet has no top-level <g id>");
  std::vector<BakedSprite> sprites;
  std::set<std::string> ids;
  for (const SvgElement& part : document.Parts()) {
    if (!ids.insert(part.Text("id")).second) {
      throw std::runtime_error("two parts have the id \"" + part.Text("id") + "\"");
    }
    sprites.push_back(Draw(document, &part, scratch));
  }
  return sprites;
}

void Bake(const SvgDocument& document, const std::string& stem) {
  const bool isSheet = document.Root().Text("data-sheet") == "true";
  const auto sprites =
      isSheet ? DrawSheet(document, stem) : std::vector{Draw(document, nullptr, stem)};
  std::vector<PixelRect> rects;
  for (const auto& sprite : sprites)
    rects.push_back({0, 0, sprite.bitmap.width, sprite.bitmap.height});
  const int bleed = isSheet ? kBleed : 0;
  const PixelRect size = Pack(rects, 2 * bleed);
  if (std::max(size.width, size.height) > kLargestTexture) {
    throw std::runtime_error("too large for one texture; lower its data-scale");
  }

  Bitmap atlas(size.width, size.height);
  nlohmann::json description = {{"size", {size.width, size.height}}};
  for (size_t i = 0; i < sprites.size(); ++i) {
    atlas.Paste(sprites[i].bitmap, rects[i].x, rects[i].y, bleed);
    description["sprites"].push_back(Describe(sprites[i], rects[i], isSheet));
  }
  atlas.Save(stem + ".png");
  if (!(std::ofstream(stem + ".atlas.json") << description << '\n' << std::flush)) {
    throw std::runtime_error("cannot write " + stem + ".atlas.json");
  }
}

std::string ReadSkin(const std::string& artFolder, const std::string& path) {
  const auto skin = nlohmann::json::parse(ReadFile(path));
  return Recolour(ReadFile(artFolder + "/" + skin.at("source").get<std::string>() + ".svg"),
                  skin.at("colours").get<std::map<std::string, std::string>>());
}

}  // namespace
}  // namespace brumax::bake

int main(int argc, char** argv) {
  using namespace brumax::bake;
  if (argc != 4) {
    std::fputs("usage: bake-art ART_FOLDER SOURCE OUTPUT_STEM\n", stderr);
    return 2;
  }
  const std::string source = argv[2], stem = argv[3];
  try {
    std::filesystem::create_directories(std::filesystem::absolute(stem).parent_path());
    Bake(SvgDocument(source.ends_with(".json") ? ReadSkin(argv[1], source) : ReadFile(source)),
         stem);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", source.c_str(), error.what());
    return 1;
  }
}
