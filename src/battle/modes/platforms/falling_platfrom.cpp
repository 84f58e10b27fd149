/*
 * A touch by the player's monster schedules both the drop and the platform's removal.
 */
#include "battle/modes/platforms/falling_platfrom.h"

#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace brumax {
namespace {

constexpr float kHoldSeconds = 0.5f, kLifeSeconds = 2;

}  // namespace

void FallingPlatfrom::OnFirstFrame() { rb = gameObject.GetComponent<RigidBody>(); }

void FallingPlatfrom::OnCollisionEnter(const Collision& collision) {
  if (collision.collider.gameObject.tag != tags::kPlayer) return;
  Invoke("DropPlatform", kHoldSeconds);
  // Both delays count from the touch, so it falls for about 1.5 seconds before it goes.
  Destroy(gameObject, kLifeSeconds);
}

// A dynamic body is moved by gravity, which a kinematic one ignores.
void FallingPlatfrom::DropPlatform() { rb->bodyType = BodyType::Dynamic; }

}  // namespace brumax
