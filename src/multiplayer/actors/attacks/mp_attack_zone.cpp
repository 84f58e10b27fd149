/*
 * Strikes a circle as soon as the zone is enabled. The player's critical values are copied first,
 * because the strike rolls with them; the shake comes before the ownership check and so happens on
 * every copy. Each collider found is then treated by the components it has: enemy, breakable or
 * other player.
 */
#include "multiplayer/actors/attacks/mp_attack_zone.h"

#include "battle/modes/loot/breakable_object.h"
#include "engine/core/random.h"
#include "multiplayer/actors/attacks/hit_queries.h"
#include "multiplayer/actors/avatar/mp_player_health.h"
#include "multiplayer/actors/enemies/mp_enemy_base.h"
#include "multiplayer/match/mp_camera.h"

namespace brumax {
namespace {

constexpr float kShake = 5, kShakeSeconds = 0.2f;

}  // namespace

void MP_AttackZone::OnEnable() {
  const Ref player = gameObject.GetComponentInParent<MP_Player>();
  criticalChance = player->criticalChance;
  criticalDamage = player->criticalDamage;
  MP_Camera::Instance()->ShakeCamera(kShake, kShakeSeconds);
  EnableAttack();
}

void MP_AttackZone::EnableAttack() {
  if (!gameObject.GetComponentInParent<NetworkView>()->IsMine()) return;
  const Vec2 center = PointBeside(transform, attackOffset);
  for (const Collider* hit : CollidersInCircle(center, attackRange, attackMask)) {
    if (auto* enemy = hit->gameObject.GetComponent<MP_EnemyBase>()) {
      // Rolled anew for each enemy, so one blow can be critical for some and plain for others.
      const int bonus = RandomCriticalDamage();
      enemy->TakeDamage(damage + float(bonus), bonus > 0);
    }
    if (auto* prop = hit->gameObject.GetComponent<BreakableObject>()) prop->Break();
    if (MP_PlayerHealth* other = friendlyAttack ? OtherPlayersHealth(*hit) : nullptr) {
      other->ReduceHealth(damage + float(RandomCriticalDamage()));
    }
  }
}

int MP_AttackZone::RandomCriticalDamage() const {
  // The first test keeps a chance of 0 from succeeding on a roll of exactly 0.
  const bool critical = criticalChance > 0 && criticalChance >= Random::Value();
  // The upper end is left out: a `criticalDamage` of 5 adds 1 to 4.
  return critical ? Random::Range(1, criticalDamage) : 0;
}

}  // namespace brumax
