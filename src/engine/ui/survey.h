// The widgets that show at one moment, in drawing order. It holds plain pointers and goes stale
// when a widget moves or hides, so take a new one after running any game code.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace brumax {

class Canvas;
class GameObject;
class Graphic;
class PointerHandler;
class UiRect;

class Survey {
 public:
  struct Node {
    GameObject* object = nullptr;
    // Null for an object of the world's kind that is shown among widgets, such as a figure.
    UiRect* rect = nullptr;
    Graphic* graphic = nullptr;
    PointerHandler* handler = nullptr;
    Rect clip;
    float alpha = 1;
    bool blocksInput = true;

    // The part of its rect that is on the screen and not clipped away, if any.
    std::optional<Rect> VisibleRect() const;
  };

  explicit Survey(std::span<Canvas* const> canvases);

  const std::vector<Node>& Nodes() const { return nodes; }
  // The object on which a finger at `point` would stop, or null.
  GameObject* HitAt(Vec2 point) const;
  // The handler that would get that finger, or null.
  PointerHandler* HandlerAt(Vec2 point) const;
  // Where a tap would reach the node's handler: nowhere if it is hidden, covered or disabled.
  std::optional<Vec2> TapPoint(const Node& node) const;

 private:
  void Visit(GameObject& object, Node outer);

  std::vector<Node> nodes;
};

}  // namespace brumax
