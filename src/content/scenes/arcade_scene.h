// "Arcade", with the ladder of assets/data/arcade.json.
#pragma once

namespace brumax {

class GameObject;

void BuildArcade(GameObject& scene);

}  // namespace brumax
