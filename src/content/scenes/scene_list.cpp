#include "content/scenes/scene_list.h"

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
  };
}

}  // namespace brumax
