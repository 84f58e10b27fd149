// Sits on the boss's animated model and passes its animation events up to the boss.
#pragma once

#include "multiplayer/actors/enemies/mp_boss.h"

namespace brumax {

class MP_BossEvent : public Component {
 public:
  MP_BossEvent();

 private:
  void OnCreate() override { boss = gameObject.GetComponentInParent<MP_Boss>(); }

  template <void (MP_Boss::*operation)()>
  void Relay() {
    (*boss.*operation)();
  }
  void ChangeState(int state) { boss->ChangeState(MP_Boss::State(state)); }
  void EnableInVulnerable() { boss->IsInvulnerable(1); }
  void DisableInVulnerable() { boss->IsInvulnerable(0); }
  void ScreenShake(float duration) { boss->ScreenShake(duration); }

  Ref<MP_Boss> boss;
};

}  // namespace brumax
