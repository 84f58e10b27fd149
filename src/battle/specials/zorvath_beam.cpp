#include "battle/specials/zorvath_beam.h"

#include "battle/actors/attacks/impact.h"
#include "battle/specials/special_hit.h"

namespace brumax {

void ZorvathBeam::OnEnable() {
  m_UpdateTime = updateInterval;
  BeamFilter();
}

void ZorvathBeam::OnFrame() {
  if (!continuousDamage) return;
  m_UpdateTime -= Time::Delta();
  if (m_UpdateTime > 0) return;
  // The next counts from the moment this one fell due, however late in the frame that was.
  m_UpdateTime = std::max(m_UpdateTime + updateInterval, 0.f);
  BeamFilter();
}

void ZorvathBeam::BeamFilter() {
  for (const Collider* target : CollidersIn(*beamCollider, attackMask, maxHit)) {
    Strike(*target, SpecialHit());
  }
}

}  // namespace brumax
