/*
 * Strikes what its collider covers once on being enabled and, with `continuousDamage`, again at
 * intervals.
 */
#include "battle/actors/specials/zorvath_beam.h"

#include "battle/actors/attacks/impact.h"
#include "battle/actors/specials/special_hit.h"

namespace brumax {

void ZorvathBeam::OnEnable() {
  m_UpdateTime = updateInterval;
  BeamFilter();
}

void ZorvathBeam::OnFrame() {
  if (!continuousDamage) return;
  // The frame that uses up the time does not strike; the next one does.
  if (m_UpdateTime > 0) {
    m_UpdateTime -= Time::Delta();
  } else {
    BeamFilter();
    m_UpdateTime = updateInterval;
  }
}

void ZorvathBeam::BeamFilter() {
  for (const Collider* target : CollidersIn(*beamCollider, attackMask, maxHit)) {
    Strike(*target, SpecialHit());
  }
}

}  // namespace brumax
