// Has the other copies of an object fade into each state that the owner's animator enters. Their
// own parameters and transitions are ignored, but their states' calls are made as usual.
#pragma once

#include "engine/rooms/views/network_view.h"
#include "engine/rooms/views/playout.h"

namespace brumax {

class Animator;

class AnimatorSync : public Component, public ViewSync {
 public:
  Ref<Animator> animator;
  float fadeSeconds = 0.08f;

  void WriteState(ByteWriter& out) override;
  void ReadState(ByteReader& in, double time) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { playout.Clear(); }

 private:
  struct Entry {
    int state = 0;
    int serial = 0;  // Tells a state that was entered again from one that goes on.
  };

  int serial = 0;
  Playout<Entry> playout;
};

}  // namespace brumax
