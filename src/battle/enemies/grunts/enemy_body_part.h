// A pooled severed part, which clears itself away.
#pragma once

#include "toolkit/pool/object_pool_manager.h"

namespace brumax {

class EnemyBodyPart : public Component {
 public:
  float despawnTime = 5;

  void OnEnable() override { StartRoutine(Despawn()); }

 private:
  Routine Despawn() {
    co_await Seconds(despawnTime);
    ObjectPoolManager::ReleaseObject(*this);
  }
};

}  // namespace brumax
