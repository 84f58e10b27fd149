// "Story": the stage that the chapter map or the end panel has made the active one.
#pragma once

namespace brumax {

class GameObject;

void BuildStory(GameObject& scene);

}  // namespace brumax
