/*
 * Starts the tongue's animation and at once catches what its collider covers, leaving the pull to
 * the base class, which holds the catch until the object is disabled.
 */
#include "battle/specials/marrowmaw_tongue.h"

#include "battle/actors/attacks/impact.h"
#include "battle/common/tongue_line.h"
#include "battle/enemies/grunts/monster.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"

namespace brumax {

void MarrowmawTongue::OnEnable() {
  StartRoutine(AnimateTongueForward());
  BeamFilter();
}

void MarrowmawTongue::BeamFilter() {
  for (Collider* target : CollidersIn(*beamCollider, attackMask, maxHit)) {
    if (auto* grunt = target->gameObject.GetComponent<Monster>()) {
      // Must come before the catch, whose strike then meets a grunt with a maximum health of 1.
      grunt->GetHealthController().SetMaxHealth(1);
    }
    Catch(*target);
  }
}

Routine MarrowmawTongue::AnimateTongueForward() {
  return FlickTongue(gameObject.GetComponent<LineRenderer>(), longestLenght, animationDuration);
}

Routine MarrowmawTongue::AnimateTongueBackWards() {
  return RetractTongue(gameObject.GetComponent<LineRenderer>(), animationDuration);
}

}  // namespace brumax
