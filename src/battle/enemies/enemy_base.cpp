/*
 * Links an enemy's health and attack handlers to its own events, so that listeners learn which
 * enemy was hit, healed or killed. Creation, spawning and access to the health all pass through
 * `AssignEvents`, whichever comes first.
 */
#include "battle/enemies/enemy_base.h"

#include "battle/actors/attacks/attack_handler.h"
#include "engine/render/particle_system.h"

namespace brumax {

void EnemyBase::AssignEvents() {
  // The stored pointer marks the links as made. Adding them again would report each hit twice.
  if (healthController) return;
  healthController = Part<HealthController>();
  healthController->OnHit.Add(this, &EnemyBase::OnHit);
  healthController->OnHitWhileInvulnerable.Add(this, &EnemyBase::OnHitWhileInvulnerable);
  healthController->OnHeal.Add(this, &EnemyBase::OnHeal);
  healthController->OnDie.Add(this, &EnemyBase::OnDie);
  for (const Ref<AttackHandler>& handler : attackHandlers) {
    handler->OnAttackSuccessful.Add(this, &EnemyBase::AttackSuccessful);
  }
}

HealthController& EnemyBase::GetHealthController() {
  AssignEvents();
  return *healthController;
}

void EnemyBase::SetUp(int health, int newDamage) {
  GetHealthController().SetUp(health);
  damage = newDamage;
  // The handlers are given the number here, so a later change to `damage` alone doesn't reach them
  // through this class.
  for (const Ref<AttackHandler>& handler : attackHandlers) handler->SetUp(damage, 0, 0);
}

// An index outside the list makes `at` throw.
void EnemyBase::PerformAttack(int index) { attackHandlers.at(index)->DoDamage(); }

void EnemyBase::OnGet() {
  AssignEvents();
  OnSpawned.Raise();
  isDead = false;
}

void EnemyBase::OnHit(DamageInfo info) {
  OnEnemyHit.Raise(*this, info);
  if (hitParticle) hitParticle->Play();
}

void EnemyBase::OnDie(DamageInfo info) {
  // Set before the event, so that its listeners already find `IsDead()` true.
  isDead = true;
  OnEnemyKilled.Raise(*this, info);
}

}  // namespace brumax
