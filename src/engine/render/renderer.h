// The base of everything that is drawn in the world. Renderers are drawn by sorting layer, then by
// order, then as they were created; z plays no part.
#pragma once

#include <optional>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace brumax {

enum class SortingLayer { Background, Ground, Props, Figures, Effects, Foreground, Text };

// A component with a place in the drawing order.
class Sorted : public Component {
 public:
  Sorted();

  SortingLayer sortingLayer = SortingLayer::Figures;
  int sortingOrder = 0;

  void SortAt(SortingLayer layer, int order = 0) {
    sortingLayer = layer;
    sortingOrder = order;
  }

 private:
  friend class Renderer;
  uint64_t serial;
};

// The renderers on and beneath its object are drawn together, at the group's place in the order.
// Of groups inside each other the outermost counts.
class SortingGroup : public Sorted {
 public:
  // They show only within this rectangle of the world.
  std::optional<Rect> mask;
};

// A component that is one of these takes the renderers on and beneath its object out of the world,
// and draws them itself with `Renderer::DrawNow`.
class RendererHost {
 public:
  virtual ~RendererHost() = default;
};

class Renderer : public Sorted {
 public:
  Renderer();

  Material material;
  // Values that win over the material's, which stays as it is.
  PropertyBlock overrides;

  // In the world, generous rather than exact. What is out of sight is not drawn.
  virtual Rect Bounds() const = 0;
  virtual void Draw(Painter& painter) = 0;

  // Draws it if it is enabled and in sight.
  void DrawNow(Painter& painter);
  // Draws all that have no host, in their order.
  static void DrawWorld(Painter& painter);

 protected:
  // The material's colour times `color`, and its blend.
  Paint MaterialPaint(Color color = {}) const;
  const Sprite* MainTexture() const;

 private:
  LiveList<Renderer>::Link link;
};

}  // namespace brumax
