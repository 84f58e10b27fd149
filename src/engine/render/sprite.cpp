/*
 * Turns a sheet's JSON description into sprites the first time a lookup asks for that sheet, and
 * keeps them for the rest of the run in a map inside `FindSheet`. The three public lookups go
 * through that function: `Find` scans its sprites for the part, `Get` builds on `Find`, and
 * `Sheet` hands out the whole list. No picture is opened here, since a texture only names its file
 * and rectangle.
 */
#include "engine/render/sprite.h"

#include <map>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/data_node.h"

namespace brumax {
namespace {

struct Atlas {
  // Never resized once its sprites point into it.
  std::vector<Texture> pages;
  std::vector<Sprite> sprites;
};

std::string DescriptionOf(std::string_view sheet) {
  return "art/" + std::string(sheet) + ".atlas.json";
}

Vec4 ReadFour(const DataNode& list) {
  return {list.At(0).As<float>(), list.At(1).As<float>(), list.At(2).As<float>(),
          list.At(3).As<float>()};
}

Rect ReadRect(const DataNode& list) {
  const Vec4 n = ReadFour(list);
  return {{n.x, n.y}, {n.x + n.z, n.y + n.w}};
}

Atlas ReadAtlas(std::string_view sheet) {
  const std::string file = DescriptionOf(sheet);
  const DataNode description = DataNode::Parse(Assets::Read(file), file);
  Atlas atlas;
  const std::string picture = "art/" + std::string(sheet) + ".png";
  // Where each page lies in the picture.
  std::vector<Rect> places;
  // All pages are added before the first sprite takes the address of one, as a later push could
  // move them. `places` runs parallel to them, with the same index.
  for (const DataNode& page : description.Items("pages")) {
    const Vec4 n = ReadFour(page);
    atlas.pages.push_back({picture, int(n.x), int(n.y), int(n.z), int(n.w)});
    places.push_back(ReadRect(page));
  }
  // A sheet that lists no pages is a single one: its texture keeps width 0, which means the whole
  // picture, so the size to divide by comes from the description.
  if (atlas.pages.empty()) {
    atlas.pages.push_back({picture});
    places.push_back({{0, 0}, description.Get<Vec2>("size")});
  }
  // Unlike `ReadRect`, this takes the four numbers as two corners, not as a corner and a size.
  const auto readInterior = [](const DataNode& list) {
    if (list.Items().empty()) return Rect{};
    const Vec4 n = ReadFour(list);
    return Rect{{n.x, n.y}, {n.z, n.w}};
  };
  for (const DataNode& item : description["sprites"].Items()) {
    const int page = item.Get("page", 0);
    // Checked before `places` and `pages` are indexed; the negative test comes first because the
    // cast would make such a number huge.
    if (page < 0 || size_t(page) >= places.size()) item["page"].Fail("the sheet has no such page");
    // Rectangles are given in the whole picture's pixels, but `uv` is a share of the page: on a
    // page at (512, 0) sized 512 by 256, the rect 576, 64, 128, 64 becomes (0.125, 0.25) to
    // (0.375, 0.5).
    const Vec2 origin = places[page].min, size = places[page].Size();
    const Rect pixels = ReadRect(item["rect"]);
    std::vector<Rect> cuts;
    for (const Vec2& corner : item["cuts"].AsList<Vec2>()) {
      cuts.push_back({(corner - origin) / size, (corner - origin + pixels.Size()) / size});
    }
    const Vec4 border = ReadFour(item["border"]);
    atlas.sprites.push_back({.part = item.Get<std::string>("part"),
                             .texture = &atlas.pages[page],
                             .uv = {(pixels.min - origin) / size, (pixels.max - origin) / size},
                             .box = ReadRect(item["box"]),
                             .pivot = item.Get<Vec2>("pivot"),
                             .border = {border.x, border.y, border.z, border.w},
                             .strips = item["strips"].AsList<Vec2>(),
                             .solid = item["solid"].AsList<Vec2>(),
                             .cuts = std::move(cuts),
                             .outline = item["outline"].AsList<Vec2>(),
                             .interior = readInterior(item["interior"]),
                             .solidMiddle = item.Get("solidMiddle", false)});
  }
  return atlas;
}

// Empty if there is no such drawing.
std::span<const Sprite> FindSheet(std::string_view name) {
  // A map's entries stay where they are as others are added, so sprites handed out earlier remain
  // valid. A sheet that isn't found leaves no entry and is looked for again next time.
  static std::map<std::string, Atlas, std::less<>> atlases;
  if (const auto known = atlases.find(name); known != atlases.end()) return known->second.sprites;
  if (!Assets::Exists(DescriptionOf(name))) return {};
  // Moving the atlas in keeps its pages where its sprites point.
  return atlases.emplace(name, ReadAtlas(name)).first->second.sprites;
}

std::pair<std::string_view, std::string_view> SheetAndPart(std::string_view name) {
  // Without a '#', the whole name is the sheet and the part is empty, which matches a drawing that
  // is one sprite. Both views point into `name`.
  const size_t mark = name.find('#');
  return {name.substr(0, mark), mark == name.npos ? "" : name.substr(mark + 1)};
}

std::string DrawingOf(std::string_view sheet) { return "art/" + std::string(sheet) + ".svg"; }

}  // namespace

const Sprite* Sprites::Find(std::string_view name) {
  const auto [sheet, part] = SheetAndPart(name);
  for (const Sprite& sprite : FindSheet(sheet)) {
    if (sprite.part == part) return &sprite;
  }
  return nullptr;
}

const Sprite* Sprites::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return sprite;
  const auto [sheet, part] = SheetAndPart(name);
  throw AssetError(DrawingOf(sheet), part, "there is no such sprite");
}

std::span<const Sprite> Sprites::Sheet(std::string_view name) {
  const auto sprites = FindSheet(name);
  // A sheet that exists but holds no sprites ends up here too, as both give an empty span.
  if (sprites.empty()) throw AssetError(DrawingOf(name), "", "there is no such drawing");
  return sprites;
}

}  // namespace brumax
