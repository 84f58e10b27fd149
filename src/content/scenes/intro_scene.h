// "Intro": Bramok walks into the city and roars the title in. A tap or any key skips it.
#pragma once

namespace brumax {

class GameObject;

void BuildIntroScene(GameObject& scene);

}  // namespace brumax
