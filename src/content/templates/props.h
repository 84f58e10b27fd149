// The look of pick-ups, breakables, shots and markers, each on a child of its own. They are
// pictures only: colliders and behaviour are the caller's.
#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace brumax {

// A child that shows a sprite, with the sprite's pivot at `at`.
SpriteRenderer& AddSprite(GameObject& parent, std::string_view sprite,
                          SortingLayer layer = SortingLayer::Props, Vec2 at = {});

enum class Prop {
  // Centred on their parent, about a unit across.
  Coin,
  BossLoot,
  HealthOrb,
  Grenade,
  // Standing on their parent, about 1.6 units each way.
  HealthKit,
  Crate,
  Barrel,
  Warning,
  // Centred, flying along +x; the fireball falls.
  Spit,
  Laser,
  Fireball,
  // Centred. The emitter points along -x and is 1.4 long; the shield's radius is 3.3.
  MechEmitter,
  MechShield,
  // Standing: the hoard is 13 units wide and goes behind the dragon.
  Lair,
};

// Deactivating the renderer's object hides all of the prop, trails included.
SpriteRenderer& AddProp(GameObject& parent, Prop prop, Vec2 at = {});

// These stand on their parent.

// 5.5 units wide and 7.5 high.
GameObject& AddPortal(GameObject& parent);
// A flag, 5.5 units high.
GameObject& AddGoalMarker(GameObject& parent);
// A portcullis, 1.9 units wide.
GameObject& AddArenaDoor(GameObject& parent, float height);
// Its child "Handle" turns about z.
GameObject& AddLever(GameObject& parent);

}  // namespace brumax
