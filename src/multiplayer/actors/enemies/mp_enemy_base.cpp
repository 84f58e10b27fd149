/*
 * Holds what the networked enemies share: choosing a target, moving, taking damage, dying and
 * respawning. Each frame picks an avatar and hands over to the derived `Act`, whose movement is
 * stored in `stride` and carried out on the physics step. Damage and respawns are sent to all
 * copies, and each applies them to its own `healthSystem`, whose events lead to the derived `Hit`
 * or `Die`. `Die` is expected to end in `LeaveTheFight`, which puts the object away until
 * `Respawn`.
 */
#include "multiplayer/actors/enemies/mp_enemy_base.h"

#include "battle/common/ai_utility.h"
#include "battle/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "multiplayer/match/mp_enemy_spawner.h"
#include "multiplayer/net/protocol.h"

namespace brumax {
namespace {

constexpr float kDyingTime = 1;

}  // namespace

void MP_EnemyBase::OnCreate() {
  body = gameObject.GetComponent<RigidBody>();
  view = gameObject.GetComponent<NetworkView>();
  view->Answer(calls::kTakeDamage, this, &MP_EnemyBase::NetworkTakeDamage);
  view->Answer(calls::kRespawn, this, &MP_EnemyBase::RPC_Respawn);
  healthSystem.OnHit.Add(this, [this](HealthSystem&) { Hit(); });
  healthSystem.OnDie.Add(this, [this](HealthSystem&) { Die(); });
}

void MP_EnemyBase::OnFirstFrame() {
  // The unflipped width, which `FaceTarget` needs whichever way the enemy is turned.
  initialScale = transform.LocalScale().x;
  for (const GameObject* avatar : GameObject::FindAllWithTag(tags::kPlayer)) {
    playersPos.push_back(avatar->GetComponent<MP_Player>());
  }
}

void MP_EnemyBase::OnFrame() {
  GetClosestPlayer();
  // Besides stopping the dead, this guarantees a target to `Act`; `MoveToTarget` and
  // `DistanceToTarget` use it without checking.
  if (!closestPlayerPos || GetHealth() <= 0) return;
  SetPlayerRange(closestPlayerPos->player);
  Act();
}

void MP_EnemyBase::GetClosestPlayer() {
  // A lone avatar stays the target even when dead.
  if (playersPos.size() == 1 || (debug && !playersPos.empty())) {
    closestPlayerPos = playersPos[0];
  } else if (playersPos.size() == 2) {
    MP_Player *first = playersPos[0], *second = playersPos[1];
    const bool firstLives = first && first->IsAlive(), secondLives = second && second->IsAlive();
    const auto distance = [this](const MP_Player* avatar) {
      return AIUtility::GetDistanceFromTarget(transform, avatar->midPoint->Position2D());
    };
    // If just one is alive, distance does not matter. With both alive or both dead the nearer is
    // taken: 3 against 5 picks the first, and a tie picks the second.
    if (firstLives != secondLives) {
      closestPlayerPos = firstLives ? first : second;
    } else if (first && second) {
      closestPlayerPos = distance(first) < distance(second) ? first : second;
    }
  }
}

void MP_EnemyBase::SetPlayerRange(MP_Player::PlayerType playerType) {
  // Any other type leaves `attackRange` as it was.
  if (playerType == MP_Player::PlayerType::Bramok) attackRange = BramokRange;
  if (playerType == MP_Player::PlayerType::Zorvath) attackRange = ZorvathRange;
}

void MP_EnemyBase::FaceTarget() {
  if (!closestPlayerPos) return;
  AIUtility::LookAt2D(transform, closestPlayerPos->midPoint->Position2D(), initialScale);
}

void MP_EnemyBase::MoveToTarget(float speed) {
  stride.Toward(closestPlayerPos->midPoint->Position2D(), speed);
}

void MP_EnemyBase::OnFixedStep() { stride.Take(*body); }

float MP_EnemyBase::DistanceToTarget() const {
  return glm::distance(body->Position(), closestPlayerPos->midPoint->Position2D());
}

void MP_EnemyBase::TakeDamage(float damageAmount, bool isCritical) {
  view->CallAll(calls::kTakeDamage, damageAmount, isCritical);
}

void MP_EnemyBase::NetworkTakeDamage(float damageAmount, bool critical) {
  healthSystem.TakeDamage(damageAmount, critical);
}

Routine MP_EnemyBase::LeaveTheFight(Ref<GameObject> alsoHide) {
  // Switched off at once, so the body cannot be touched during the second it takes to die.
  gameObject.GetComponent<BoxCollider>()->SetEnabled(false);
  co_await Seconds(kDyingTime);
  // Both copies run this routine, but the spawner must count the death once.
  if (view->IsMine()) MP_EnemySpawner::Instance()->EnemyDied(*this);
  if (alsoHide) alsoHide->SetActive(false);
  gameObject.SetActive(false);
}

void MP_EnemyBase::Respawn(Vec2 position) { view->CallAll(calls::kRespawn, position); }

void MP_EnemyBase::RPC_Respawn(Vec2 newPos) {
  // A copy that lags may still be dying, and would put itself away in its new life.
  gameObject.SetActive(false);
  transform.SetPosition(Vec3(newPos, 0));
  // Runs the derived `OnEnable`, which restores health at the new position.
  gameObject.SetActive(true);
  // `LeaveTheFight` disabled the collider itself, and activating the object does not undo that.
  gameObject.GetComponent<BoxCollider>()->SetEnabled(true);
}

}  // namespace brumax
