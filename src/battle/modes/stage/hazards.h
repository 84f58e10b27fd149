// The dangers of a stage that are not enemies.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/template.h"

namespace brumax {

// A trigger that ends the attempt, whatever shields the monster: a pit, an avalanche.
class DeathZone : public Component {
  void OnTriggerEnter(Collider& other) override;
};

// Drops fireballs on its own place while the monster is near, each with a warning on the ground.
class FireRain : public Component {
 public:
  Template fireball, warning;
  float height = 0;
  float interval = 3;
  // Seconds into the interval, so that neighbours take turns.
  float phase = 0;

 private:
  void OnFirstFrame() override { StartRoutine(Rain()); }
  Routine Rain();
};

// Rolls along +x until `endX`, where it subsides. It creeps, but never falls far behind the
// monster.
class Avalanche : public Component {
 public:
  float endX = 0;

 private:
  void OnFrame() override;
  Routine Subside();
};

// Keeps a platform that destroys itself from being gone for good.
class Regrowth : public Component {
 public:
  Template platform;

 private:
  void OnFirstFrame() override { StartRoutine(Grow()); }
  Routine Grow();
};

}  // namespace brumax
