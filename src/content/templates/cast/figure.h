// The pieces that every member of the cast is put together from. All are built facing left.
#pragma once

#include "battle/actors/attacks/area_attack.h"
#include "engine/anim/rig_renderer.h"
#include "engine/core/data_node.h"
#include "engine/physics/rigid_body.h"

namespace brumax {

class BoxCollider;
class ParticleSystem;
struct LayerMask;

// Smaller figures are drawn over larger ones, so that none is lost from sight.
inline constexpr int kBossOrder = 0, kMonsterOrder = 10, kGruntOrder = 20;
// A boss that bites is seen to.
inline constexpr int kStrikingBossOrder = kMonsterOrder + 2;
// Of the point on a monster that enemies chase.
inline constexpr float kTargetHeight = 1.5f;
// More than any wave holds.
inline constexpr int kMostTargets = 32;

// A rig as drawn, measured in its fighter's units.
struct Figure {
  RigRenderer& renderer;
  float scale;

  Rect Box(std::string_view name) const;
  // The body's box, centred on the root so that turning round doesn't move it.
  Rect Body() const;
  // As tall as the body, and as wide as the feet are drawn apart at rest, no wider on either side:
  // what stands on this is seen standing on it.
  Rect Stance() const;
  Vec2 Anchor(std::string_view name) const { return renderer.rig.AnchorPosition(name) * scale; }
  // Where the muzzle is just after that mark of that clip.
  Vec2 MuzzleAt(std::string_view clip, std::string_view mark) const;
  // The ground speed at which the animator's state doesn't slide.
  float SpeedOf(std::string_view state) const;
  // A child of `parent` that keeps to the anchor while it is active. The rig's
  // `AttachmentSetBehaviour` records it.
  GameObject& Follow(GameObject& parent, std::string_view anchor) const;
};

// A child "Figure", from the record's "figure", and "skin" and "scale" if it has them, with an
// `AttachmentSetBehaviour`.
Figure AddFigure(GameObject& parent, const DataNode& record, int sortingOrder);

// The animator, and what every graph calls on: `FigureCues`; the sound groups 0 step, 1 hurt,
// 2 struck, 3 swing, 4 roar, 5 thud and 6 special, which the record's "sounds" may rename; and the
// particle effects 0 step dust and 1 landing dust. The sounds come from `voice`. Without
// `graph`, it runs the record's.
Animator& AddAnimator(GameObject& object, const Figure& figure, const DataNode& record,
                      GameObject& voice, std::string_view graph = {});

// An upright body with a box, on the root's layer.
RigidBody& AddFighterBody(GameObject& root, const Rect& box);
void FlashHit(RigRenderer& figure);

// Health, which makes the figure flash when it is hit.
void AddHealth(GameObject& root, const Figure& figure);

AreaAttack& AddBlow(GameObject& root, const Rect& area, LayerMask targets, float multiplier = 1);
// The area of the attack clip's blow, reaching back under the body for targets that stand there.
Rect BlowArea(const Figure& figure, std::string_view clip);
// A shape for queries alone; nothing collides with it.
BoxCollider& AddQueryArea(GameObject& parent, const Rect& area);
// What a beam of that length and width covers, from the body on, and down to the ground.
Rect BeamArea(Vec2 muzzle, const DataNode& special);

}  // namespace brumax
