// Turns a touch or a collision into whatever the scene binds to `OnHit`, once until it is reset.
#pragma once

#include "battle/common/universal_trigger.h"

namespace brumax {

class InteractionManager : public Component {
 public:
  enum class InteractionType { Trigger, Collision };

  InteractionManager() { Expose("ResetInteraction", &InteractionManager::ResetInteraction); }
  void ResetInteraction() { col->SetEnabled(true); }

  Ref<UniversalCollision> universalCollision;
  Ref<UniversalTrigger> universalTrigger;
  InteractionType interactionType = InteractionType::Trigger;
  Event<> OnHit;

 private:
  void OnFirstFrame() override;
  void Interact(Component& sender);

  Ref<Collider> col;
};

}  // namespace brumax
