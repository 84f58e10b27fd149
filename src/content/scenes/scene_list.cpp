#include "content/scenes/scene_list.h"

#include "content/online/lobby_scene.h"
#include "content/online/match_scenes.h"
#include "content/scenes/intro_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/sparring.h"
#include "content/scenes/survival_scene.h"
#include "content/scenes/tween_samples.h"

namespace brumax {
namespace {

void BuildEmpty(GameObject&) {}

}  // namespace

std::vector<SceneEntry> SceneList() {
  std::vector<SceneEntry> scenes = {
      {"Intro", BuildIntroScene},

      {"MainMenu", BuildMainMenuScene},

      {"Survival", BuildSurvival},

      {"Arcade", BuildEmpty},

      {"Lobby", BuildLobby},

      {"Arena", BuildEmpty},

      {"Story", BuildEmpty},

      {"CO-OP", BuildCoop},

      {"1V1", BuildDuel},

      {"SampleBook", BuildBookSample},
      {"SampleCard", BuildCardSample},
      {"SampleSequencer", BuildSequencerSample},
      {"SampleBench", BuildBenchSample},
      {"SampleShake", BuildShakeSample},
      {"SamplePanels", BuildPanelsSample},
  };
  for (SceneEntry& fight : SparringScenes()) scenes.push_back(std::move(fight));
  return scenes;
}

}  // namespace brumax
