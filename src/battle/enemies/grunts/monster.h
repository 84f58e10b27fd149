// The pooled grunt. Its data is an `EnemyData`.
#pragma once

#include "battle/enemies/enemy_base.h"

namespace brumax {

class Monster : public EnemyBase {
 public:
  const EnemyData& Data() const { return dynamic_cast<const EnemyData&>(EnemySO()); }

  void OnGet() override;

 private:
  void OnHit(DamageInfo info) override;
  void OnHeal(int) override {}
  void OnDie(DamageInfo info) override;
};

}  // namespace brumax
