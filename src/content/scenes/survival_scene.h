// "Survival", tuned by assets/data/survival.json.
#pragma once

namespace brumax {

class GameObject;

void BuildSurvival(GameObject& scene);

}  // namespace brumax
