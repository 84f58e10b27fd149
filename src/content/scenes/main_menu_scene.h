// "MainMenu": the home screen, and everything that opens from it. Its parts are in content/menu/.
#pragma once

namespace brumax {

class GameObject;

void BuildMainMenuScene(GameObject& scene);

}  // namespace brumax
