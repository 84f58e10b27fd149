/*
 * Puts sprites on child objects and dresses them with idle motion, trails and glints. AddProp
 * picks a sprite, a layer and a dressing function from a table indexed by Prop, and builds on
 * AddSprite; the portal, marker, door and lever are put together by hand from the same helpers.
 * Motion goes on the picture's own object or on a child made for it, so the caller's parent object
 * is not animated.
 */
#include "content/templates/props.h"

#include "battle/modes/scenery/idle_motion.h"
#include "content/templates/effects.h"

namespace brumax {
namespace {

IdleMotion& Animate(Component& picture, float period) {
  auto& motion = picture.gameObject.AddComponent<IdleMotion>();
  motion.period = period;
  return motion;
}

// With no x in the orbit, the picture only bobs up and down, by 0.12.
void Hover(SpriteRenderer& picture) {
  IdleMotion& motion = Animate(picture, 1.3f);
  motion.orbit = {0, 0.12f};
  motion.rock = 8;
  motion.growFrom = {};
}

void AddTrail(SpriteRenderer& shot, std::string_view effect) {
  AddEffect(shot.gameObject, effect);
  shot.sortingOrder = 1;
  // The opposite signs make the shot longer as it gets thinner, and the reverse, like a flicker
  // along its flight.
  Animate(shot, 0.16f).pulse = {0.06f, -0.08f};
}

}  // namespace

SpriteRenderer& AddSprite(GameObject& parent, std::string_view sprite, SortingLayer layer,
                          Vec2 at) {
  auto& picture = parent.AddChild("Sprite", at).AddComponent<SpriteRenderer>(Sprites::Get(sprite));
  picture.SortAt(layer);
  return picture;
}

SpriteRenderer& AddProp(GameObject& parent, Prop prop, Vec2 at) {
  using enum SortingLayer;
  // Indexed by the enum's value, so the rows must stand in the order of Prop. A row without a
  // third entry gets the function that does nothing.
  static constexpr struct {
    const char* sprite;
    SortingLayer layer;
    void (*dress)(SpriteRenderer&) = [](SpriteRenderer&) {};
  } kLooks[] = {
      {"props/items#coin", Foreground, Hover},
      {"props/items#boss_loot", Foreground,
       [](SpriteRenderer& gem) {
         Hover(gem);
         AddEffect(gem.gameObject, "sparkle");
       }},
      {"props/items#health_orb", Foreground, Hover},
      {"props/items#grenade", Effects},
      {"props/items#health_kit", Props,
       [](SpriteRenderer& kit) {
         Animate(kit, 0.9f).pulse = {0.03f, -0.03f};
       }},
      {"props/items#crate", Props},
      {"props/items#barrel", Props},
      {"props/items#warning", Effects,
       [](SpriteRenderer& mark) {
         IdleMotion& motion = Animate(mark, 0.3f);
         motion.pulse = {0.07f, 0.07f};
         // Starts at full width and no height, so the mark springs up from the ground it stands
         // on.
         motion.growFrom = {1, 0};
       }},
      {"props/items#spit", Effects, [](SpriteRenderer& s) { AddTrail(s, "spit_trail"); }},
      {"props/items#laser", Effects},
      {"props/items#fireball", Effects, [](SpriteRenderer& s) { AddTrail(s, "fire_trail"); }},
      {"props/mech#emitter", Figures, [](SpriteRenderer& emitter) { emitter.sortingOrder = 1; }},
      {"props/mech#shield", Effects,
       [](SpriteRenderer& shield) {
         IdleMotion& motion = Animate(shield, 0.8f);
         motion.pulse = {0.015f, -0.015f};
         motion.growFrom = {0.3f, 0.3f};
       }},
      {"props/lair#hoard", Props,
       [](SpriteRenderer& hoard) { AddEffect(hoard.gameObject, "hoard_glints"); }},
  };
  // Catches a prop added without a row, as long as Lair remains the last enumerator. It can't
  // catch two rows in the wrong order.
  static_assert(std::size(kLooks) == size_t(Prop::Lair) + 1);
  const auto& look = kLooks[size_t(prop)];
  SpriteRenderer& picture = AddSprite(parent, look.sprite, look.layer, at);
  // Comes after AddSprite has sorted the picture, so that a dressing can still change its
  // sortingOrder.
  look.dress(picture);
  return picture;
}

GameObject& AddPortal(GameObject& parent) {
  const Vec2 kMiddle(0, 3.27f);
  GameObject& portal = parent.AddChild("Gate");
  // The group makes the whole portal sort as one thing among the props, whatever its parts use
  // inside it.
  portal.AddComponent<SortingGroup>().SortAt(SortingLayer::Props);
  auto& rising = portal.AddComponent<IdleMotion>();
  rising.growFrom = {0.6f, 0};
  rising.growTime = 0.4f;
  AddSprite(portal, "props/portal#well");
  GameObject& oval = portal.AddChild("Swirl", kMiddle);
  // The stretch is on the parent and the spin on the children, so round swirls turn inside an oval
  // that stays upright. With both on one object, the oval itself would turn.
  oval.transform.SetLocalScale({1.25f, 2, 1});
  // The two swirls have different periods, so they slide past one another instead of turning as
  // one picture.
  for (const auto& [color, period] :
       {std::pair(Color::Hex(0x6a4cff, 0.7f), 3.7f), {Color::Hex(0x60e0ff, 0.55f), 1.9f}}) {
    SpriteRenderer& swirl = AddSprite(oval, "effects/particles#swirl");
    swirl.color = color;
    swirl.material.blend = Blend::Additive;
    Animate(swirl, period).spin = 360;
  }
  AddSprite(portal, "props/portal#arch");
  AddEffect(portal, "portal_motes", kMiddle);
  return portal;
}

GameObject& AddGoalMarker(GameObject& parent) {
  GameObject& marker = parent.AddChild("Marker");
  IdleMotion& flutter =
      Animate(AddSprite(marker, "props/items#flag", SortingLayer::Props, {0, 4.65f}), 0.9f);
  flutter.pulse = {0.06f, -0.02f};
  flutter.rock = 2.5f;
  AddSprite(marker, "props/items#goal");
  AddEffect(marker, "sparkle", {0, 5.15f});
  return marker;
}

GameObject& AddArenaDoor(GameObject& parent, float height) {
  SpriteRenderer& gate = AddSprite(parent, "props/door#gate");
  // Behind the ground, so that it can sink into it.
  gate.SortAt(SortingLayer::Ground, -1);
  // The gate starts 0.3 below its parent's level, and its height is measured from that level, not
  // from the lower edge. Tiling in y repeats the bars for a taller door, where stretching would
  // distort them.
  gate.area = Rect{{-1, -0.3f}, {1, height}};
  gate.tileY = true;
  return gate.gameObject;
}

GameObject& AddLever(GameObject& parent) {
  GameObject& lever = parent.AddChild("Lever");
  GameObject& handle =
      AddSprite(lever, "props/items#lever_handle", SortingLayer::Props, {0, 0.43f}).gameObject;
  // AddSprite calls its child "Sprite"; the new name is what lets callers find the part that
  // turns.
  handle.name = "Handle";
  handle.transform.SetLocalRotation(AboutZ(35));
  AddSprite(lever, "props/items#lever_base");
  return lever;
}

}  // namespace brumax
