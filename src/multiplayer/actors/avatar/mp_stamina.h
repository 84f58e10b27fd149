// Every swing costs a step of stamina, and steps come back after a rest. The owner keeps the count
// and tells both HUDs.
#pragma once

#include "engine/rooms/views/network_view.h"

namespace brumax {

class UiImage;

class MP_Stamina : public Component {
 public:
  MP_Stamina();

  float maxStamina = 3, currentStamina = 0;
  // Seconds until the first step returns, and between the rest.
  float staminDelay = 1, staminaInterval = 0.5f;
  bool canAttack = true;
  bool attacking = false;
  // Unused.
  Ref<UiImage> staminaBar;

  // Also fills it.
  void SetMaxStamina(float amount);
  // These do nothing on the other client's copy.
  void ReduceStamina();
  void StopStaminaIncrease();
  void EnableStaminaIncrease();
  void IncreaseStamina();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetStamina(float amount);
  void Publish();

  Ref<NetworkView> view;
  bool canRegenerate = false, regenStarted = false;
};

}  // namespace brumax
