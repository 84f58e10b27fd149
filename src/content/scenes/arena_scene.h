// "Arena": a team of monsters on an endless road, with the three rings of assets/data/arena.json.
#pragma once

namespace brumax {

class GameObject;

void BuildArena(GameObject& scene);

}  // namespace brumax
