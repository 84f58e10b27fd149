// The boss whose special is a tongue. It does no harm by itself, but drags the player into reach.
#pragma once

#include "battle/enemies/bosses/base_boss_ai.h"

namespace brumax {

class LineRenderer;
class PlayerController;

class MarrowmawBossAI : public BaseBossAI {
 public:
  MarrowmawBossAI();

  Ref<Transform> pullPosition;
  Ref<ParticleSystem> specialEffect;
  // Seconds out, and again back.
  float animationDuration = 0;
  // The tip at full stretch, in the line's space.
  Vec3 longestLenght;
  Ref<LineRenderer> lineRenderer;

  void TongueAttack();
  void TongueDetectPlayer();
  void PullPlayer();

 private:
  std::vector<Ref<PlayerController>> playersInRange;
};

}  // namespace brumax
