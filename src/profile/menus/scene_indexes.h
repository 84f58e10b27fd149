// The build indices of the scenes that code loads by number.
#pragma once

namespace brumax {

enum class SceneIndexes { MainMenu = 1, Survival = 2, Arcade = 3, Story = 6, Lobby = 4 };

}  // namespace brumax
