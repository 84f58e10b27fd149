// Shows the energy count, and the wait for the next point as a text and a bar.
#pragma once

#include "engine/core/component.h"

namespace brumax {

class EnergyHandler;
class UiImage;
class UiText;

class EnergyUI : public Component {
 public:
  Ref<UiText> energyText, timerText;
  Ref<UiImage> energyBar;
  Ref<EnergyHandler> energyHandler;

  void OnCreate() override;
};

}  // namespace brumax
