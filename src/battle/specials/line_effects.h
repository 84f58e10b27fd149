// Lines that crackle between two points. Their schedule runs from the start of the game, so one
// that is shown late changes every frame until it has caught up.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class LineRenderer;
struct Sprite;

class FlickeringLine : public Component {
 public:
  // The one on its own object, unless set.
  Ref<LineRenderer> m_LineRenderer;
  Ref<Transform> end;
  float updateInterval = 0.5f;

  void OnCreate() override;
  void OnFrame() override;

 protected:
  virtual void Flicker() = 0;

 private:
  double m_UpdateTime = 0;
};

// A zigzag, in the line's own coordinates.
class JaggedLine : public FlickeringLine {
 public:
  int pointCount = 10;
  float randomOffset = 0.5f;

 protected:
  void Zigzag(Vec3 from, Vec3 to);
};

// Between the local positions of `start` and `end`.
class Eletricity : public JaggedLine {
 public:
  Ref<Transform> start;

 private:
  void Flicker() override { Zigzag(start->LocalPosition(), end->LocalPosition()); }
};

// From its own object, which must be neither turned nor mirrored, to `end`.
class GunnerLightning : public JaggedLine {
  void Flicker() override { Zigzag({}, end->Position() - transform.Position()); }
};

// A straight line in world coordinates, whose picture changes.
class Lightning : public FlickeringLine {
 public:
  Ref<Transform> start;
  std::vector<const Sprite*> textures;

  void Setpositions();
  void Animation();

  void OnEnable() override { Setpositions(); }

 private:
  void Flicker() override;

  size_t animationStep = 0;
};

}  // namespace brumax
