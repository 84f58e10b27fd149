// A prop, pooled or built in place by a stage, that an attack, or a hard enough collision, breaks
// into loot.
#pragma once

#include "battle/actors/health.h"
#include "battle/common/universal_trigger.h"
#include "battle/modes/loot/loot.h"
#include "toolkit/pool/particle.h"

namespace brumax {

class BreakableObject : public Component, public IBreakable {
 public:
  // What breaks it besides attacks. A `Trigger` prop leaves its trigger to the scene.
  enum class BreakableType { None, Trigger, Collision };

  void Break() override;
  // Puts it back in the pool without loot; one built in place is only put out of the way.
  void ClearUp();

  // Stays set in the pool; each user assigns its own.
  std::function<void(BreakableObject&)> OnCleanUp;
  BreakableType breakableType = BreakableType::None;
  Ref<GameObject> objectSprite;
  TemplateOf<Loot> lootPrefab;
  TemplateOf<Particle> breakParticle;
  Ref<UniversalCollision> universalCollision;
  Ref<UniversalTrigger> universalTrigger;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  Ref<BoxCollider> boxCollider2D;
};

// Marks scenery as something that could be knocked down.
class Destructible : public Component {};

}  // namespace brumax
