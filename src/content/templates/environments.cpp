/*
 * Builds a battle's scenery from one JSON record per environment, as a tree of parallax layers
 * whose pieces combine gradients, endless bands, ropes, sprites and effects. AddEnvironment feeds
 * the record's layers to a single SceneryBuilder, which carries the art sheet, the current sorting
 * layer and a running order from one call to the next. The calls therefore have to be made from
 * back to front. Flat ground is then drawn by AddGroundBlock, which also serves stages that lay
 * their own blocks.
 */
#include "content/templates/environments.h"

#include "battle/modes/scenery/parallax_layer.h"
#include "battle/modes/scenery/recurring.h"
#include "battle/modes/scenery/sprite_shape_swing.h"
#include "battle/modes/scenery/wave_scroll.h"
#include "content/templates/effects.h"
#include "content/templates/props.h"
#include "engine/core/data_node.h"
#include "engine/render/gradient_renderer.h"

namespace brumax {
namespace {

// How many tiles an endless band has on each side of the origin.
constexpr float kEndlessTiles = 4096;
constexpr float kEndlessGround = 50000, kGroundDepth = 12;
constexpr float kSkyWidth = 120;
constexpr float kThickestPlatform = 1.6f;

DataNode Record(std::string_view environment) {
  return DataNode::Load(fmt::format("data/environments/{}.json", environment));
}

// Builds the pieces of one environment, each in front of the one before.
class SceneryBuilder {
 public:
  explicit SceneryBuilder(const DataNode& record) : art(record.Get<std::string>("art")) {}

  // The parallax rests at the camera height that the scenery is laid out for, so with the camera
  // there the pieces show where the record puts them.
  void AddLayer(GameObject& environment, const DataNode& data,
                SortingLayer sortAt = SortingLayer::Background) {
    GameObject& layer = environment.AddChild("Layer");
    auto& parallax = layer.AddComponent<ParallaxLayer>();
    parallax.multiplier = data.Get<float>("parallax");
    parallax.horizontalOnly = false;
    parallax.restCameraPos = Vec3(0, kCameraRestHeight, 0);
    // Has to be set before the pieces are added, since AddPiece and AddRope read it from the
    // member.
    sortingLayer = sortAt;
    for (const DataNode& piece : data["pieces"].Items()) AddPiece(layer, piece);
  }

 private:
  std::string SpriteName(const DataNode& part) const { return art + "#" + part.As<std::string>(); }

  // The keys are independent of one another, so one piece can hold, say, a band, some sprites and
  // an effect, which then share one place and one order.
  void AddPiece(GameObject& layer, const DataNode& data) {
    GameObject& piece = layer.AddChild("Piece", data.Get("at", Vec2()));
    if (data.Has("every")) piece.AddComponent<Recurring>().spacing = data.Get<float>("every");
    if (data.Has("gradient")) AddGradient(piece, data["gradient"]);
    if (data.Has("band")) AddBand(piece, data);
    if (data.Has("rope")) AddRope(piece, data["rope"]);
    for (const DataNode& item : data.Items("sprites")) {
      AddSprite(piece, SpriteName(item["part"]), sortingLayer, item.Get("at", Vec2())).flipX =
          item.Get("flip", false);
    }
    if (data.Has("effect")) AddEffect(piece, data.Get<std::string>("effect"));
    // Runs after everything has been added, and replaces the sorting that AddSprite and AddEffect
    // gave their renderers, so that the piece sorts as one.
    for (Renderer* renderer : piece.GetComponentsInChildren<Renderer>()) {
      renderer->SortAt(sortingLayer, order);
    }
    // The count is not reset between layers: if the first has three pieces, with orders 0 to 2,
    // the next begins at 3 and stands in front.
    ++order;
  }

  // Plain colour fills several times faster than a texture does. Each stop is higher than the next.
  static void AddGradient(GameObject& piece, const DataNode& stops) {
    // Each neighbouring pair of stops makes one strip, so stops at heights 20, 5 and 0 give strips
    // from 5 to 20 and from 0 to 5. Fewer than two stops draw nothing.
    for (size_t i = 1; i < stops.Size(); ++i) {
      const DataNode above = stops.At(i - 1), below = stops.At(i);
      auto& stretch = piece.AddComponent<GradientRenderer>();
      stretch.area = {{-kSkyWidth / 2, below.At(0).As<float>()},
                      {kSkyWidth / 2, above.At(0).As<float>()}};
      stretch.bottom = below.At(1).As<Color>();
      stretch.top = above.At(1).As<Color>();
    }
  }

  void AddBand(GameObject& piece, const DataNode& data) const {
    auto& band = piece.AddComponent<SpriteRenderer>(Sprites::Get(SpriteName(data["band"])));
    const Rect natural = band.sprite->Bounds();
    // A sprite 4 units wide reaches 16384 units to each side.
    const float reach = natural.Size().x * kEndlessTiles;
    // The skirt draws out its bottom row, to fill the gap that opens when the camera rises.
    band.area = Rect{{-reach, natural.min.y - data.Get("skirt", 0.f)},
                     {reach, natural.max.y + data.Get("taller", 0.f)}};
    band.tileX = true;
    if (data.Get("additive", false)) band.material.blend = Blend::Additive;
    if (data.Has("scroll")) {
      // Dividing by the sprite's width turns the record's figure from units into tiles: a scroll
      // of 2 on a sprite 8 wide becomes 0.25.
      piece.AddComponent<WaveScroll>().speed = data.Get<float>("scroll") / natural.Size().x;
    }
  }

  void AddRope(GameObject& piece, const DataNode& data) const {
    GameObject& rope = piece.AddChild("Rope");
    const Sprite* link = Sprites::Get(SpriteName(data["part"]));
    auto& shape = rope.AddComponent<SpriteShape>();
    shape.spline = data["points"].AsList<Vec3>();
    shape.material.SetTexture(kMainTexture, link);
    // Length and width both come from the link's own bounds, so the links keep their proportions
    // along the rope.
    shape.tileLength = link->Bounds().Size().x;
    shape.widthMultiplier = link->Bounds().Size().y;

    auto& swing = rope.AddComponent<SpriteShapeSwing>();
    if (shape.spline.size() < 2) data["points"].Fail("needs two or more; the second swings");
    swing.speed = data.Get<float>("speed");
    swing.Radius = data.Get<Vec3>("radius");
    const Sprite* load = Sprites::Get(SpriteName(data["load"]));
    // The template may be used after the builder is gone, so it captures the values and not the
    // builder. The order is still this piece's own, because AddPiece raises it only after its
    // parts are added; the load then sorts with its rope although that function's sorting pass
    // never sees it.
    swing.m_Prefab =
        Template("Load", [load, layer = sortingLayer, order = order](GameObject& made) {
          made.AddComponent<SpriteRenderer>(load).SortAt(layer, order);
        });
  }

  std::string art;
  SortingLayer sortingLayer = SortingLayer::Background;
  int order = 0;
};

}  // namespace

GameObject& AddEnvironment(GameObject& parent, std::string_view name, Ground ground) {
  GameObject& environment = parent.AddChild(std::string(name));
  const DataNode record = Record(name);
  SceneryBuilder builder(record);
  GameObject& backdrop = environment.AddChild("Backdrop");
  auto& group = backdrop.AddComponent<SortingGroup>();
  group.SortAt(SortingLayer::Background);
  for (const DataNode& layer : record["layers"].Items()) builder.AddLayer(backdrop, layer);
  // The weather hangs on the environment and not on the backdrop, which keeps it out of the
  // backdrop's sorting group and its mask.
  builder.AddLayer(environment, record["weather"], SortingLayer::Foreground);
  if (ground == Ground::Flat) {
    // What the ground hides is not worth filling in.
    group.mask = Rect{{-kEndlessGround, 0}, Vec2(kEndlessGround)};
    // At 12 units deep this is well over the platform limit, so it is drawn as solid ground.
    AddGroundBlock(environment, name, {{-kEndlessGround, -kGroundDepth}, {kEndlessGround, 0}});
  } else {
    // Comes after the layers, so the builder's running order puts the depths in front of them.
    builder.AddLayer(backdrop, record["depths"]);
  }
  return environment;
}

GameObject& AddGroundBlock(GameObject& parent, std::string_view environment, const Rect& block) {
  // The height alone decides: a block 1.6 high or less is a platform, anything higher is solid
  // ground.
  const bool thin = block.Size().y <= kThickestPlatform;
  const auto name = Record(environment).Get<std::string>("art") + (thin ? "#platform" : "#ground");
  SpriteRenderer& picture = AddSprite(parent, name, SortingLayer::Ground);
  // The drawing shows a little of the surface behind the feet, and a platform's ragged underside.
  const Rect natural = picture.sprite->Bounds();
  constexpr float kOverhang = 0.08f;
  // A platform reaches down as far as its sprite does below the surface, but never stops short of
  // the block. With the top at 1, the bottom at 0 and a sprite that goes down to -1.4, the picture
  // ends at -0.4.
  const float bottom = thin ? std::min(block.min.y, block.max.y + natural.min.y) : block.min.y;
  picture.area = Rect{{block.min.x - kOverhang, bottom},
                      {block.max.x + kOverhang, block.max.y + natural.max.y}};
  picture.tileX = true;
  // Solid ground repeats downwards to fill its depth. A platform does not, as a second row would
  // show its surface again underneath.
  picture.tileY = !thin;
  return picture.gameObject;
}

}  // namespace brumax
