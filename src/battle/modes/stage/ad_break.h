// Holds the battle while an advertisement covers it. The network's own pause is switched off.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/services/ad_networks.h"
#include "engine/services/services.h"

namespace brumax {

class AdBreak : public Component {
  void OnCreate() override {
    const auto& network = Services::Current().adMediation;
    if (!network) return;
    for (auto* events : {&network->interstitial, &network->rewarded}) {
      events->opened.Add(this, [this] {
        scale = Time::Scale();
        Time::SetScale(0);
      });
      events->closed.Add(this, [this] { Time::SetScale(scale); });
    }
  }

  float scale = 1;
};

}  // namespace brumax
