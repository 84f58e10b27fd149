/*
 * Moves volumes between sliders, mixer and `Preferences`, and the control choice between its
 * toggle and `SecureStore`. The first frame brings the stored values in. After that the volume
 * setters change only the mixer, and `QuitGame` writes all three volumes back, while the control
 * choice is stored as soon as it is set. Each volume key is both the mixer's parameter and the
 * name the value is stored under, so the two can't be renamed apart.
 */
#include "profile/menus/menu_settings.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/app.h"
#include "engine/core/number_text.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/ui_button.h"
#include "engine/ui/controls/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "profile/roster/level_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {

void MenuSettings::OnFirstFrame() {
  if (showPlayerStats) SetPlayerLevel();
  LoadAllVolume();
  if (controlToggle) CheckCurrentControl();
}

void MenuSettings::SetPlayerLevel() {
  const float exp = SecureStore::GetFloat(keys::kExp, 0);
  const float maxExp = SecureStore::GetFloat(keys::kMaxExp, LevelManager::kFirstMaxExp);
  levelText->text = std::to_string(SecureStore::GetInt(keys::kLevel, LevelManager::kFirstLevel));
  // The slider gets a share: 30 of 120 is 0.25.
  XPSlider->SetValue(exp / maxExp);
  ExpText->text = NumberText(exp) + "/" + NumberText(maxExp);
}

void MenuSettings::LoadAllVolume() {
  LoadVolume(keys::kMasterVolume, *masterSlider);
  LoadVolume(keys::kMusicVolume, *musicSlider);
  LoadVolume(keys::kSfxVolume, *sfxSlider);
}

void MenuSettings::LoadVolume(std::string_view parameter, UiSlider& slider) {
  // Without a stored volume, the mixer and the slider keep the values they have.
  if (!Preferences::Has(parameter)) return;
  const float volume = Preferences::GetFloat(parameter);
  SetVolume(parameter, volume);
  slider.SetValue(volume);
}

// Silently, so that showing the stored choice doesn't count as making one.
void MenuSettings::CheckCurrentControl() { controlToggle->SetOnSilently(StickChosen()); }

void MenuSettings::SetMasterVolume(float) { SetVolume(keys::kMasterVolume, masterSlider->Value()); }
void MenuSettings::SetMusicVolume(float) { SetVolume(keys::kMusicVolume, musicSlider->Value()); }
void MenuSettings::SetSfxVolume(float) { SetVolume(keys::kSfxVolume, sfxSlider->Value()); }

void MenuSettings::SetVolume(std::string_view parameter, float value) {
  audioMixer->SetFloat(parameter, value);
}

void MenuSettings::SaveVolume(std::string_view parameter, float value) {
  Preferences::SetFloat(parameter, value);
}

void MenuSettings::SaveAllVolume() {
  SaveVolume(keys::kMasterVolume, masterSlider->Value());
  SaveVolume(keys::kMusicVolume, musicSlider->Value());
  SaveVolume(keys::kSfxVolume, sfxSlider->Value());
}

void MenuSettings::SetControl(bool status) { SecureStore::SetBool(keys::kControl, status); }

bool StickChosen() { return SecureStore::GetBool(keys::kControl, false); }

void MenuSettings::OpenLink(const std::string& link) { App::OpenUrl(link); }

void MenuSettings::QuitGame() {
  // Saved before the app is told to quit, while the sliders can still be read.
  SaveAllVolume();
  App::Quit();
}

}  // namespace brumax
