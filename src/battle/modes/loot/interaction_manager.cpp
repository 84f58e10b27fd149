/*
 * Listens to one of two touch sources, raises `OnHit` and then switches its collider off.
 */
#include "battle/modes/loot/interaction_manager.h"

namespace brumax {

void InteractionManager::OnFirstFrame() {
  col = gameObject.GetComponent<Collider>();
  auto& touched = interactionType == InteractionType::Trigger
                      ? universalTrigger->OnPlayerEnterTrigger
                      : universalCollision->OnPlayerEnterTrigger;
  touched.Add(this, &InteractionManager::Interact);
}

void InteractionManager::Interact(Component&) {
  OnHit.Raise();
  // Follows the handlers, so a `ResetInteraction` called from within `OnHit` doesn't last.
  col->SetEnabled(false);
}

}  // namespace brumax
