/*
 * Redraws a line whenever its update falls due: the base class finds the renderer and keeps the
 * schedule, and each subclass supplies the drawing.
 */
#include "battle/specials/line_effects.h"

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"

namespace brumax {

void FlickeringLine::OnCreate() {
  if (!m_LineRenderer) m_LineRenderer = gameObject.GetComponent<LineRenderer>();
}

void FlickeringLine::OnFrame() {
  if (!Time::HasReached(Time::Now(), m_UpdateTime)) return;
  Flicker();
  m_UpdateTime += updateInterval;
}

void JaggedLine::Zigzag(Vec3 from, Vec3 to) {
  auto& points = m_LineRenderer->points;
  // At least one segment, so that the division below is never by zero: 10 points give 9 segments,
  // and 1 or 0 still give both ends.
  const int last = std::max(pointCount - 1, 1);
  points.resize(last + 1);
  points.front() = from;
  points.back() = to;
  for (int i = 1; i < last; ++i) {
    points[i] = Lerp(from, to, float(i) / float(last));
    points[i].y += Random::Range(-randomOffset, randomOffset);
    points[i].x += Random::Range(-randomOffset, randomOffset);
  }
}

void Lightning::Setpositions() { m_LineRenderer->points = {start->Position(), end->Position()}; }

void Lightning::Animation() {
  // Three textures show in the order 1, 2, 0, as the step moves on before it is used.
  if (++animationStep >= textures.size()) animationStep = 0;
  m_LineRenderer->material.SetTexture(kMainTexture, textures.at(animationStep));
}

void Lightning::Flicker() {
  Setpositions();
  Animation();
}

}  // namespace brumax
