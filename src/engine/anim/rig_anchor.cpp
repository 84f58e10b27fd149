#include "engine/anim/rig_anchor.h"

namespace brumax {

RigAnchor::RigAnchor(RigRenderer& figure, std::string_view anchor)
    : figure(figure), anchor(figure.rig.GetAnchor(anchor)) {}

void RigAnchor::OnCreate() {
  // A shot fired by a call starts where the muzzle is in this frame, not in the last.
  if (Animator* animator = figure->GetAnimator()) animator->onCalling.Add(this, &RigAnchor::Place);
}

void RigAnchor::Place() {
  if (!figure || !IsActiveAndEnabled()) return;
  const Vec2 position = figure->rig.PositionOf(anchor, figure->Posed());
  if (transform.Parent() == &figure->transform) {
    transform.SetLocalPosition(position);
  } else {
    transform.SetPosition(figure->transform.ToWorld() * position);
  }
}

}  // namespace brumax
