// Which way an actor faces. Every figure is drawn facing left, and an actor turns round by a
// negative x scale. (Sentries and villagers turn by half a turn about y instead, `TurnTowards`.)
// Everything that works out the facing from the scale goes through here.
#pragma once

#include "engine/core/transform.h"

namespace brumax {

// -1 while the actor faces left, as drawn, and 1 while it faces right.
inline float Facing(const Transform& actor) { return actor.LocalScale().x < 0 ? 1.f : -1.f; }

// A point, offset or vector of the drawing, as the actor faces now: mirrored once it faces right.
inline Vec2 AsFaced(const Transform& actor, Vec2 drawn) {
  return {-Facing(actor) * drawn.x, drawn.y};
}

}  // namespace brumax
