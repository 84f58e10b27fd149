// "CO-OP" and "1V1". The lobby loads them over the network.
#pragma once

namespace brumax {

class GameObject;

void BuildCoop(GameObject& scene);
void BuildDuel(GameObject& scene);

}  // namespace brumax
