// A sample of sequences: an object walks a path, changing colour at each point, and is replaced by
// another at the end. Space starts one more.
#pragma once

#include "engine/core/template.h"

namespace brumax::Tamsel::Zestor::Samples {

class ZestorSequencerEx : public Component {
 public:
  // Has a renderer.
  Template testPrefab;
  std::vector<Ref<Transform>> path;
  // From one point to the next.
  float duration = 0;

  void DoSequencer();

  void OnFirstFrame() override { DoSequencer(); }
  void OnFrame() override;
};

}  // namespace brumax::Tamsel::Zestor::Samples
