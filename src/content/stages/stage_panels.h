// The parts of the interface that tell of a stage: its title, its tasks and its result.
#pragma once

#include <string>

#include "battle/modes/game_over.h"
#include "content/hud/battle_hud.h"

namespace brumax {

class Objectives;
class Referee;
class StoryManager;
struct StageTasks;

// Has the bars follow the fighters, and adds the game-over panel with whoever shows it.
Referee& AddReferee(const BattleHud& hud, GameOver::GameMode mode);

// The line beneath the top of the screen that says what to do.
Objectives& AddObjectives(const BattleHud& hud, std::string fallback);

// A banner that opens a battle and then leaves. Returns the small line above the title.
Widget<UiText> AddTitleBanner(const BattleHud& hud, std::string title);

// Three rows, each with the star that `tasks` shows or hides. Its main component is the list.
Widget<StackLayout> AddTaskList(GameObject& parent, StageTasks& tasks);

// An amount with its icon and caption, in a cell of a row.
Widget<UiText> AddReward(GameObject& row, std::string_view icon, std::string caption, Color color);

// A button whose caption ends in a price in energy. Returns the button; `price` is set to its
// label.
Widget<UiButton> EnergyButton(GameObject& parent, std::string name, Tone tone, Ref<UiText>& price);

// Hidden until the stage is won.
void AddEndPanel(const BattleHud& hud, StoryManager& story, std::string stageName);

}  // namespace brumax
