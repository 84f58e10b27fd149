// The panel that stands in for an advertisement. A rewarded one earns its reward once its countdown
// has run out, and nothing if it is closed before.
#pragma once

#include "engine/core/component.h"
#include "engine/services/ad_networks.h"

namespace brumax {

class PlaceholderAd : public Component {
 public:
  static constexpr int kRewardSeconds = 3;

  // For a rewarded one: the seconds left, from kRewardSeconds down to 0.
  Event<int> countdown;
  Event<> earned, closed;

  void Play(AdKind kind);
  void Close();
  bool HasEarned() const { return hasEarned; }

 private:
  Routine CountDown();

  bool hasEarned = false;
};

}  // namespace brumax
