/*
 * Runs a prop through its cycle: enabling makes it visible and solid, breaking hides it and
 * releases loot and particles, and clearing up returns it to the pool or switches it off.
 */
#include "battle/modes/loot/breakable_object.h"

#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

void BreakableObject::OnEnable() {
  if (!boxCollider2D) boxCollider2D = gameObject.GetComponent<BoxCollider>();
  // Undoes what `Break` switched off, since a pooled prop comes back in that state.
  objectSprite->SetActive(true);
  boxCollider2D->SetEnabled(true);
}

void BreakableObject::OnFirstFrame() {
  // Subscribed here and not in `OnEnable`, which would add another handler at each reuse.
  if (breakableType != BreakableType::Collision) return;
  universalCollision->OnPlayerEnterTrigger.Add(this, [this](Component&) { Break(); });
}

void BreakableObject::Break() {
  boxCollider2D->SetEnabled(false);
  objectSprite->SetActive(false);
  ObjectPoolManager::SpawnObject(lootPrefab, transform.Position())->Move();
  ObjectPoolManager::SpawnObject(breakParticle, transform.Position(), PoolType::Particle);
  ClearUp();
}

void BreakableObject::ClearUp() {
  // A stage builds its props in place, and they stay where they broke.
  if (ObjectPoolManager::IsPooled(gameObject)) {
    ObjectPoolManager::ReleaseObject(gameObject);
  } else {
    gameObject.SetActive(false);
  }
  // Comes last, when the prop has already been put away.
  if (OnCleanUp) OnCleanUp(*this);
}

}  // namespace brumax
