/*
 * Registers by name the operations that animation events can call on the boss. Those without
 * arguments go straight through `Relay`; the rest use small wrappers.
 */
#include "multiplayer/actors/enemies/mp_boss_event.h"

namespace brumax {

MP_BossEvent::MP_BossEvent() {
  using Self = MP_BossEvent;
  Expose("MeleeAttack1", &Self::Relay<&MP_Boss::MeleeAttack1>);
  Expose("MeleeAttack2", &Self::Relay<&MP_Boss::MeleeAttack2>);
  Expose("PushForward", &Self::Relay<&MP_Boss::PushForward>);
  Expose("KnockBackPlayer", &Self::Relay<&MP_Boss::KnockBackPlayer>);
  Expose("TongueAttack", &Self::Relay<&MP_Boss::TongueAttack>);
  Expose("TongueDetectPlayer", &Self::Relay<&MP_Boss::TongueDetectPlayer>);
  Expose("PullPlayer", &Self::Relay<&MP_Boss::PullPlayer>);
  Expose("BeamAttack", &Self::Relay<&MP_Boss::BeamAttack>);
  // The event carries the state as a number: 1 becomes `Chase` and sends the boss walking again.
  Expose("ChangeState", &Self::ChangeState);
  Expose("EnableInVulnerable", &Self::EnableInVulnerable);
  Expose("DisableInVulnerable", &Self::DisableInVulnerable);
  Expose("ScreenShake", &Self::ScreenShake);
}

}  // namespace brumax
