// Changes the backdrop between waves and rounds. The scene starts with the first one shown.
#pragma once

#include "battle/modes/random_list_picker.h"
#include "engine/core/game_object.h"

namespace brumax {

class EnvironmentSwitcher : public Component {
 public:
  void SwitchEnvironment() {
    environments.at(randomListPicker.GetLastIndex())->SetActive(false);
    environments.at(randomListPicker.GetRandomIndex())->SetActive(true);
  }

  std::vector<Ref<GameObject>> environments;

 private:
  void OnCreate() override { randomListPicker.Initialise(int(environments.size())); }

  RandomListPicker randomListPicker;
};

}  // namespace brumax
