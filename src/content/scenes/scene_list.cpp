#include "content/scenes/scene_list.h"

#include "content/scenes/tween_samples.h"

namespace brumax {
namespace {

void BuildEmpty(GameObject&) {}

}  // namespace

std::vector<SceneEntry> SceneList() {
  return {
      {"Intro", BuildEmpty},

      {"MainMenu", BuildEmpty},

      {"Survival", BuildEmpty},

      {"Arcade", BuildEmpty},

      {"Lobby", BuildEmpty},

      {"Arena", BuildEmpty},

      {"Story", BuildEmpty},

      {"CO-OP", BuildEmpty},

      {"1V1", BuildEmpty},

      {"SampleBook", BuildBookSample},
      {"SampleCard", BuildCardSample},
      {"SampleSequencer", BuildSequencerSample},
      {"SampleBench", BuildBenchSample},
      {"SampleShake", BuildShakeSample},
      {"SamplePanels", BuildPanelsSample},
  };
}

}  // namespace brumax
