/*
 * Pairs each scene's name with the function that builds it, in one ordered list. The fixed scenes
 * come first, from "Intro" at 0 and "MainMenu" at 1 to "SamplePanels" at 14.
 */
#include "content/scenes/scene_list.h"

#include "content/online/lobby_scene.h"
#include "content/online/match_scenes.h"
#include "content/scenes/arcade_scene.h"
#include "content/scenes/arena_scene.h"
#include "content/scenes/intro_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/sparring.h"
#include "content/scenes/story_scene.h"
#include "content/scenes/survival_scene.h"
#include "content/scenes/tween_samples.h"

namespace brumax {

std::vector<SceneEntry> SceneList() {
  std::vector<SceneEntry> scenes = {
      {"Intro", BuildIntroScene},
      {"MainMenu", BuildMainMenuScene},
      {"Survival", BuildSurvival},
      {"Arcade", BuildArcade},
      {"Lobby", BuildLobby},
      {"Arena", BuildArena},
      {"Story", BuildStory},
      {"CO-OP", BuildCoop},
      {"1V1", BuildDuel},
      {"SampleBook", BuildBookSample},
      {"SampleCard", BuildCardSample},
      {"SampleSequencer", BuildSequencerSample},
      {"SampleBench", BuildBenchSample},
      {"SampleShake", BuildShakeSample},
      {"SamplePanels", BuildPanelsSample},
  };
  // The sparring scenes go last, from index 15 on, so a change in their number leaves the indexes
  // of the others alone. A new scene higher up would shift all those after it.
  for (SceneEntry& fight : SparringScenes()) scenes.push_back(std::move(fight));
  return scenes;
}

}  // namespace brumax
