// A special that freezes everything round the monster and then pulls it in. The animation calls
// `UseSpecial` and `PullEnemy`.
#pragma once

#include "battle/specials/pulling_special.h"
#include "toolkit/overlap/overlap_checker.h"

namespace brumax {

class TolvekSpecial : public PullingSpecial {
 public:
  TolvekSpecial() {
    Expose("UseSpecial", &TolvekSpecial::UseSpecial);
    Expose("PullEnemy", &TolvekSpecial::PullEnemy);
  }

  Ref<OverlapChecker> overlapChecker;

  void UseSpecial() { overlapChecker->DetectOverlap(); }

  void OnFirstFrame() override {
    overlapChecker->OnDetect.Add(this, [this](int count, std::span<Collider* const> colliders) {
      for (Collider* target : colliders.first(count)) Catch(*target);
    });
  }
};

}  // namespace brumax
