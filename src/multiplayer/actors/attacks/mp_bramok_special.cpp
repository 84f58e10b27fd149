/*
 * The owner's special creates a networked effect and sends its facing along as a factor of 1 or
 * -1. Each copy of the effect applies that to its own scale on creation, and the owner's copy
 * later removes it for everyone.
 */
#include "multiplayer/actors/attacks/mp_bramok_special.h"

#include "engine/rooms/network.h"
#include "multiplayer/actors/avatar/mp_player_movement.h"

namespace brumax {

void MP_BramokSpecial::OnEnable() {
  if (!gameObject.GetComponentInParent<NetworkView>()->IsMine()) return;
  const float flip = gameObject.GetComponentInParent<MP_PlayerMovement>()->facingRight ? -1 : 1;
  Network::Views().Instantiate(specialfx.Name(), transform.Position(), transform.Rotation(),
                               /*group=*/0, {flip});
}

void MP_BramokSpecialFx::OnCreate() {
  const NetValues& data = gameObject.GetComponent<NetworkView>()->InstantiationData();
  transform.SetLocalScale(transform.LocalScale() * Vec3(std::get<float>(data.at(0)), 1, 1));
}

void MP_BramokSpecialFx::OnEnable() {
  // One timer is enough, because the removal goes through the network.
  if (gameObject.GetComponent<NetworkView>()->IsMine()) StartRoutine(DestroyByTime());
}

Routine MP_BramokSpecialFx::DestroyByTime() {
  co_await Seconds(destoryTime);
  DestroyObject();
}

void MP_BramokSpecialFx::DestroyObject() { Network::Views().Destroy(gameObject); }

}  // namespace brumax
