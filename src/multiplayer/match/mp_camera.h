// The match's camera: it follows an avatar, and shakes as the battle's does.
#pragma once

#include "battle/common/camera_shake.h"
#include "multiplayer/actors/avatar/mp_player.h"

namespace brumax {

class MP_Camera : public CameraShake {
 public:
  static Ref<MP_Camera> Instance() { return instance; }

  void SetUpCamera(const MP_Player* player) {
    if (player) SwitchCharacter(player->Midpoint()->gameObject);
  }

 private:
  void OnCreate() override { instance = this; }

  static inline Ref<MP_Camera> instance;
};

}  // namespace brumax
