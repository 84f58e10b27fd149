// The actor on every single-player enemy. It reacts to its health and reports to the game modes;
// moving and deciding are up to the AI beside it.
#pragma once

#include "battle/actors/health_controller.h"
#include "battle/enemies/enemy_data.h"
#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

class AttackHandler;
class ParticleSystem;

enum class EnemyType { Grunt, Boss };

class EnemyBase : public Component, public IHasPool {
 public:
  EnemyBase() { Expose("PerformAttack", &EnemyBase::PerformAttack); }

  Event<> OnSpawned, OnDespawned;
  // A hit raises one of these two, never both.
  Event<EnemyBase&, DamageInfo> OnEnemyKilled, OnEnemyHit;
  Event<EnemyBase&, int> OnEnemyHealed;
  Event<IHealth&> OnAttackSuccessful;

  std::shared_ptr<const BaseEnemySO> enemySO;
  Vec3 spawnOffset;
  int damage = 20;
  std::vector<Ref<AttackHandler>> attackHandlers;
  // How long the mode leaves the body lying.
  float despawnDelay = 2;
  Ref<Transform> popUpPos;
  Ref<ParticleSystem> hitParticle;

  const BaseEnemySO& EnemySO() const { return *enemySO; }
  // Null if its data is of another kind.
  template <typename T>
  const T* GetEnemySO() const {
    return dynamic_cast<const T*>(enemySO.get());
  }
  Vec3 SpawnOffset() const { return spawnOffset; }
  Ref<Transform> GetPopUpPos() const { return popUpPos; }
  bool IsDead() const { return isDead; }
  EnemyType GetEnemyType() const { return enemyType; }
  float DespawnDelay() const { return despawnDelay; }
  // Works before the object has ever been active, as do `SetUp` and `OnGet`.
  HealthController& GetHealthController();

  // Enemy attacks are never critical.
  virtual void SetUp(int health, int newDamage);
  void PerformAttack(int index);

  void OnGet() override;
  void OnRelease() override { OnDespawned.Raise(); }
  void OnCreate() override { AssignEvents(); }

 protected:
  // Only the first call counts.
  void AssignEvents();
  virtual void AttackSuccessful(IHealth& target) { OnAttackSuccessful.Raise(target); }
  virtual void OnHitWhileInvulnerable(DamageInfo) {}
  virtual void OnHit(DamageInfo info);
  virtual void OnHeal(int amount) { OnEnemyHealed.Raise(*this, amount); }
  virtual void OnDie(DamageInfo info);

  // A component that every template of this enemy has.
  template <typename T>
  T& Part() const {
    return *Ref(gameObject.GetComponent<T>());
  }

  bool isDead = false;
  EnemyType enemyType = EnemyType::Grunt;

 private:
  Ref<HealthController> healthController;
};

}  // namespace brumax
