// The settings panel. Put it on an object that is always active: its first frame is what applies
// the stored volumes.
#pragma once

#include "engine/core/game_object.h"

namespace brumax {

class AudioMixer;
class UiSlider;
class UiText;
class UiToggle;

class MenuSettings : public Component {
 public:
  Ref<AudioMixer> audioMixer;
  // In the mixer's units.
  Ref<UiSlider> masterSlider, musicSlider, sfxSlider;
  // Optional. On is the stick, off the left and right buttons.
  Ref<UiToggle> controlToggle;
  bool showPlayerStats = false;
  Ref<UiText> levelText, ExpText;
  Ref<UiSlider> XPSlider;

  void OnFirstFrame() override;

  // These three go by their slider, not by the argument.
  void SetMasterVolume(float value);
  void SetMusicVolume(float value);
  void SetSfxVolume(float value);
  void SetVolume(std::string_view parameter, float value);
  void SaveVolume(std::string_view parameter, float value);
  // Battles read it when they start.
  void SetControl(bool status);
  // Only http and https addresses are opened.
  void OpenLink(const std::string& link);
  void QuitGame();

 private:
  void SetPlayerLevel();
  void LoadAllVolume();
  void LoadVolume(std::string_view parameter, UiSlider& slider);
  void CheckCurrentControl();
  void SaveAllVolume();
};

// The stored control choice, which the settings' toggle shows and battles use. A profile that has
// never chosen plays with the left and right buttons.
bool StickChosen();

}  // namespace brumax
