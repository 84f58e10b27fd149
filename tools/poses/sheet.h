// A picture of figures in fixed poses, laid out in rows like words on a page.
#pragma once

#include <memory>

#include "engine/anim/rig_drawing.h"
#include "engine/render/display.h"

namespace brumax {

class Sheet {
 public:
  struct Cell {
    const Rig* rig;
    std::shared_ptr<RigDrawing> drawing;
    std::vector<Rig::Placed> placed;
    // What it takes up, in units from the root.
    Rect room;
    std::string caption;
    bool marked = false;
    std::vector<Rect> boxes;
    bool showAnchors = false;
  };

  static constexpr float kWidest = 2000, kGap = 10;

  // At scale 1 a pixel of a drawing is a pixel of the picture.
  void AddRow(std::vector<Cell> cells, float scale);
  Picture Draw() const;

 private:
  struct Row {
    std::vector<Cell> cells;
    float pixelsPerUnit, width = kGap, tallest = 0;

    float Height() const;
  };

  static void DrawCell(Painter& painter, const Cell& cell, Vec2 root, float pixelsPerUnit);

  std::vector<Row> rows;
};

}  // namespace brumax
