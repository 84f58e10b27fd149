// Has the other copies of an object follow the owner's position and facing (the sign of its x
// scale). It has the last word: whatever else moves such a copy is undone before the frame is
// drawn.
#pragma once

#include "engine/rooms/views/network_view.h"
#include "engine/rooms/views/playout.h"

namespace brumax {

class TransformSync : public Component, public ViewSync {
 public:
  // A longer way between two states is a jump, and isn't smoothed.
  float teleportDistance = 6;

  void WriteState(ByteWriter& out) override;
  void ReadState(ByteReader& in, double time) override;
  void OnLateFrame() override;
  void OnDisable() override { playout.Clear(); }

 private:
  struct Pose {
    Vec2 position;
    bool mirrored = false;
  };

  Playout<Pose> playout;
};

}  // namespace brumax
