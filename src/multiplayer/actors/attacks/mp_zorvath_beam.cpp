/*
 * Strikes once through the beam's collider, up to `maxHit` hits, and chooses the damage by what
 * each collider belongs to.
 */
#include "multiplayer/actors/attacks/mp_zorvath_beam.h"

#include "battle/actors/attacks/impact.h"
#include "multiplayer/actors/attacks/hit_queries.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/enemies/mp_boss.h"

namespace brumax {
namespace {

constexpr float kBossFactor = 3;

}  // namespace

void MP_ZorvathBeam::BeamFilter() {
  if (!gameObject.GetComponentInParent<NetworkView>()->IsMine()) return;
  for (const Collider* hit : CollidersIn(*beamCollider, attackMask, maxHit)) {
    // Asked first, so that a boss never reaches the branch below, which deals an enemy its entire
    // health. With a damage of 20 the boss takes 60.
    if (auto* boss = hit->gameObject.GetComponent<MP_Boss>()) {
      boss->TakeDamage(kBossFactor * damage, true);
      boss->StunBoss();
    } else if (auto* enemy = hit->gameObject.GetComponent<MP_EnemyBase>()) {
      enemy->TakeDamage(enemy->GetHealth(), true);
    }
    if (MP_PlayerHealth* other = friendlyAttack ? OtherPlayersHealth(*hit) : nullptr) {
      other->ReduceHealth(damage);
    }
  }
}

}  // namespace brumax
