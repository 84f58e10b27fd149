// Pages through sections, round and round, and shows the name of the current one's object.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class UiText;

class SwitchUiSection : public Component {
 public:
  Ref<UiText> stageName;
  std::vector<Ref<GameObject>> sections;
  int currentSection = 0;

  void OnEnable() override;

  void SwitchSection() { Turn(1); }
  void NextSelection() { Turn(-1); }

 private:
  void Turn(int pages);
};

}  // namespace brumax
