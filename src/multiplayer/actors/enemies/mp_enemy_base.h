// What the co-op minion and boss share. The master owns them, but every client runs their behaviour
// on its own copies; damage and returns to life go round as remote calls. A dead enemy is only
// deactivated, for the spawner to bring back.
#pragma once

#include "battle/enemies/enemy_data.h"
#include "battle/enemies/stride.h"
#include "engine/core/layer_mask.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/actors/enemies/health_system.h"

namespace brumax {

class RigidBody;

class MP_EnemyBase : public Component {
 public:
  HealthSystem healthSystem;
  EnemyData enemyData;
  // Of its attacks; grows with the minions killed.
  float damage = 20;
  // Always go for the first avatar.
  bool debug = false;
  // How near it comes to each kind of avatar. The last two are unused.
  float BramokRange = 14, ZorvathRange = 14, MechaZorvathRange = 0;
  float marrowmawRange = 0, triskerRange = 0;
  LayerMask attackMask;

  // These two act on every client.
  virtual void Respawn(Vec2 position);
  virtual void TakeDamage(float damageAmount, bool isCritical);
  virtual float GetHealth() const { return healthSystem.GetHealth(); }

  // Makes the nearest living avatar the target, or the nearest of two dead ones.
  void GetClosestPlayer();
  Ref<MP_Player> Target() const { return closestPlayerPos; }
  // Any kind but Bramok and Zorvath leaves the range as it is.
  void SetPlayerRange(MP_Player::PlayerType playerType);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() final;
  void OnFixedStep() final;

  // Each frame in which it has a target.
  virtual void Act() = 0;
  virtual void Hit() = 0;
  virtual void Die() = 0;
  virtual void RPC_Respawn(Vec2 newPos);

  // Stops being a target at once, and a second later is counted and put away.
  Routine LeaveTheFight(Ref<GameObject> alsoHide = nullptr);
  void FaceTarget();
  void MoveToTarget(float speed);
  float DistanceToTarget() const;

  Ref<NetworkView> view;
  Ref<RigidBody> body;
  float attackRange = 0;

 private:
  void NetworkTakeDamage(float damageAmount, bool critical);

  // The avatars that existed on its first frame.
  std::vector<Ref<MP_Player>> playersPos;
  Ref<MP_Player> closestPlayerPos;
  float initialScale = 1;
  Stride stride;
};

}  // namespace brumax
