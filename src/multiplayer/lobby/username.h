// The field in which the player gives the name that others see.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class TextField;
class UiText;

class Username : public Component {
 public:
  Ref<UiText> userName;
  Ref<TextField> _InputField;
  // Leads on, once the name is long enough.
  Ref<GameObject> startButton;

  // Stores what the field holds, whatever the argument.
  void SetUsername(const std::string& name);
  void EnableStartButton();

 private:
  void OnFirstFrame() override;
};

}  // namespace brumax
