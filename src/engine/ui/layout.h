// Layouts give each active child a cell, in which the child's own anchors then place it. Its
// anchored position stays its own, so a child in a layout can still be nudged or tweened.
#pragma once

#include "engine/ui/ui_rect.h"

namespace brumax {

class Layout : public Component, public SizeFitter {
 public:
  // On each side.
  Vec2 padding;
  // Grows and shrinks with its children: a stack along its axis, a grid downwards.
  bool fitContent = false;

  static bool Arranges(const UiRect& child) {
    return child.gameObject.IsActive() && !child.ignoreLayout;
  }
  virtual void Arrange(const UiRect& rect) const = 0;

 protected:
  std::vector<UiRect*> Items() const;
};

// Left to right, or top to bottom. Children that stretch along the axis share the room left over.
class StackLayout : public Layout {
 public:
  enum class Axis { Horizontal, Vertical };

  Axis axis = Axis::Horizontal;
  float spacing = 0;
  // Where the children gather when there is room to spare: 0 at the start, 1 at the end.
  float gather = 0.5f;

  void Arrange(const UiRect& rect) const override;
  void Fit(UiRect& rect) override;
  void StopFitting(int fixed) override { fitContent &= fixed != int(axis); }

 private:
  float FixedLength(const std::vector<UiRect*>& items) const;
};

// Rows of equal cells from the top, each row centred.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100, 100}, spacing;
  // 0 for as many as fit.
  int columns = 0;

  void Arrange(const UiRect& rect) const override;
  void Fit(UiRect& rect) override;
  void StopFitting(int fixed) override { fitContent &= fixed == 0; }

 private:
  int ColumnsIn(const UiRect& rect) const;
};

}  // namespace brumax
