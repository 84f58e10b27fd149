// Bramok's special, which creates a networked effect each time it is shown, and that effect.
#pragma once

#include "engine/core/template.h"

namespace brumax {

class MP_BramokSpecial : public Component {
 public:
  // Made to run to the right. Any damage is its own.
  Template specialfx;

 private:
  void OnEnable() override;
};

// Turns the way its creator faced, and is removed from every client after a while.
class MP_BramokSpecialFx : public Component {
 public:
  float destoryTime = 1;

  Routine DestroyByTime();
  void DestroyObject();

 private:
  void OnCreate() override;
  void OnEnable() override;
};

}  // namespace brumax
