/*
 * Strikes targets and holds on to them until they are pulled. Catching fills a list of grunts and
 * a slot for one boss; pulling empties both, so a second pull without a new catch does nothing.
 */
#include "battle/specials/pulling_special.h"

#include "battle/actors/attacks/impact.h"
#include "battle/enemies/bosses/boss.h"
#include "battle/enemies/grunts/attacker_monster_ai.h"
#include "battle/enemies/grunts/monster.h"
#include "battle/enemies/grunts/skeleton_ai.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"

namespace brumax {
namespace {

void DragTo(Transform* caught, const Ref<Transform>& place) {
  // Null when only grunts were caught. The target keeps its height, and its z becomes 0.
  if (caught) caught->SetPosition(Vec3(place->Position().x, caught->Position().y, 0));
}

}  // namespace

void PullingSpecial::Catch(Collider& target) {
  const GameObject& object = target.gameObject;
  if (object.GetComponent<Monster>()) {
    if (auto* ai = object.GetComponent<AttackerMonsterAI>()) ai->SetEnabled(false);
    if (auto* ai = object.GetComponent<SkeletonAI>()) ai->SetEnabled(false);
    enemiesInRange.emplace_back(target.transform);
  }
  Strike(target, SpecialHit());
  const Boss* boss = object.GetComponent<Boss>();
  // There is one slot, so a second boss caught before the pull takes the place of the first.
  if (boss && !boss->Is(BossType::Dragon)) bossInRange = target.transform;
}

void PullingSpecial::PullEnemy() {
  if (enemiesInRange.empty() && !bossInRange) return;
  for (Transform* enemy : std::exchange(enemiesInRange, {})) DragTo(enemy, enemyPullPosition);
  DragTo(std::exchange(bossInRange, nullptr), bossPullPosition);
  specialEffect->Play();
}

}  // namespace brumax
