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
#include "sheet_layout.h"
#include "strips.h"
#include "svg_document.h"

namespace brumax::bake {
namespace {

// Art is drawn for a 720-line screen; this keeps it sharp at 1080 lines.
constexpr double kDefaultScale = 1.5;
constexpr int kBleed = 1;
constexpr int kLargestTexture = 4096;
// Sprites this wide are cut into strips of about this width, both in drawing pixels.
constexpr double kWideSprite = 500, kStripWidth = 64;
// A wide sprite is stored strip by strip where that takes at most this share of its pixels, and
// only if the sheet then takes at most this share of what it would take otherwise.
constexpr double kCutShare = 0.9;

struct BakedSprite {
  const SvgElement* element;
  Bitmap bitmap;
  Box box;
  std::vector<Strip> strips;
  // Stored strip by strip rather than whole.
  bool cut = false;
  // Of the sheet's pages, in the order in which they are first named.
  int page = 0;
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

// Each strip's lowest and highest ink as shares of the height, from the bottom, and where it is
// wholly opaque. Clear pixels cost as much to draw as any other, and a backdrop is mostly clear;
// what lies behind opaque ones costs nothing.
std::pair<nlohmann::json, nlohmann::json> Strips(const BakedSprite& sprite) {
  auto strips = nlohmann::json::array(), solid = nlohmann::json::array();
  const double height = sprite.bitmap.height;
  for (const Strip& strip : sprite.strips) {
    strips.push_back({1 - (strip.kept.y + strip.kept.height) / height, 1 - strip.kept.y / height});
    solid.push_back({1 - strip.solidEnd / height, 1 - strip.solidFirst / height});
  }
  return {strips, solid};
}

// `places` holds where each strip of a cut sprite lies, or where all of it does.
nlohmann::json Describe(const BakedSprite& sprite, const std::vector<PixelRect>& places,
                        bool isPart) {
  const Box& box = sprite.box;
  auto pivot = sprite.element->Numbers("data-pivot", 2);
  if (pivot.empty()) pivot = {box.x + box.width / 2, box.y + box.height / 2};
  auto border = sprite.element->Numbers("data-border", 4);
  border.resize(4);
  const auto [strips, solid] = Strips(sprite);
  // For a cut sprite, where its top left pixel would lie if all of it lay where each strip does.
  auto cuts = nlohmann::json::array();
  for (const PixelRect& place : places) {
    if (sprite.cut) cuts.push_back({place.x, place.y});
  }
  // Of a cut one, its first strip with ink.
  const PixelRect rect =
      *std::ranges::find_if(places, [](const PixelRect& place) { return place.width > 0; });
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
          {"cuts", cuts},
          {"outline", outline},
          {"interior", interior},
          {"solidMiddle", SolidMiddle(sprite, border)}};
}

std::vector<BakedSprite> DrawSheet(const SvgDocument& document, const std::string& scratch) {
  if (document.Parts().empty()) throw std::runtime_error("the sheet has no top-level <g id>");
  std::vector<BakedSprite> sprites;
  std::set<std::string> ids;
  std::vector<std::string> pages;
  for (const SvgElement& part : document.Parts()) {
    if (!ids.insert(part.Text("id")).second) {
      throw std::runtime_error("two parts have the id \"" + part.Text("id") + "\"");
    }
    sprites.push_back(Draw(document, &part, scratch));
    const std::string page = part.Text("data-page");
    auto named = std::ranges::find(pages, page);
    if (named == pages.end()) named = pages.insert(named, page);
    sprites.back().page = int(named - pages.begin());
  }
  return sprites;
}

void Bake(const SvgDocument& document, const std::string& stem) {
  const bool isSheet = document.Root().Text("data-sheet") == "true";
  auto sprites = isSheet ? DrawSheet(document, stem) : std::vector{Draw(document, nullptr, stem)};
  for (auto& sprite : sprites) {
    const int count = sprite.box.width < kWideSprite ? 0 : int(sprite.box.width / kStripWidth);
    sprite.strips = CutIntoStrips(sprite.bitmap, count);
    sprite.cut = StoredInStrips(sprite.strips, sprite.bitmap, 2 * kBleed, kCutShare);
  }
  const auto layOut = [&] {
    std::vector<SheetEntry> entries;
    for (const auto& sprite : sprites) {
      entries.push_back({&sprite.bitmap, sprite.cut ? &sprite.strips : nullptr, sprite.page});
    }
    // A drawing of one sprite stored whole is the texture, whose own edge repeats.
    return LayOut(entries, isSheet || sprites.front().cut ? kBleed : 0);
  };
  Sheet sheet = layOut();
  if (std::ranges::any_of(sprites, &BakedSprite::cut)) {
    const auto area = [](const Sheet& laid) {
      return double(laid.pixels.width) * laid.pixels.height;
    };
    for (auto& sprite : sprites) sprite.cut = false;
    Sheet whole = layOut();
    if (area(sheet) <= kCutShare * area(whole)) {
      for (auto& sprite : sprites) {
        sprite.cut = StoredInStrips(sprite.strips, sprite.bitmap, 2 * kBleed, kCutShare);
      }
    } else {
      sheet = std::move(whole);
    }
  }
  if (std::max(sheet.pixels.width, sheet.pixels.height) > kLargestTexture) {
    throw std::runtime_error("too large for one texture; lower its data-scale");
  }
  nlohmann::json description = {{"size", {sheet.pixels.width, sheet.pixels.height}}};
  if (sheet.pages.size() > 1) {
    for (const PixelRect& page : sheet.pages) {
      description["pages"].push_back({page.x, page.y, page.width, page.height});
    }
  }
  for (size_t i = 0; i < sprites.size(); ++i) {
    description["sprites"].push_back(Describe(sprites[i], sheet.places[i], isSheet));
    if (sheet.pages.size() > 1) description["sprites"].back()["page"] = sprites[i].page;
  }
  sheet.pixels.Save(stem + ".png");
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
