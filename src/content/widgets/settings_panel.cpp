/*
 * Builds the settings window and wires its controls to a MenuSettings component. Each row is an
 * icon and a caption, then a slider, toggle or bar that is handed to that component. A volume
 * slider's change is both applied and stored. The main menu gets a level row and two buttons
 * around the rows that both places share.
 */
#include "content/widgets/settings_panel.h"

#include "engine/audio/audio.h"
#include "engine/core/data_node.h"
#include "profile/menus/menu_settings.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

Widget<StackLayout> SettingRow(GameObject& column, std::string_view icon, std::string caption) {
  const auto row = Row(column).FillWidth();
  row->padding = {20, 0};
  Well(row).Floating();
  Icon(row, icon, 40);
  // One width for every caption, so that what follows lines up from row to row.
  Label(row, std::move(caption), kHeadingText.Sized(32), TextAlign::Left).Width(130);
  return row;
}

Widget<UiSlider> VolumeRow(GameObject& column, std::string_view icon, std::string caption,
                           MenuSettings& settings, const char* parameter,
                           void (MenuSettings::*apply)(float)) {
  const auto slider =
      Slider(SettingRow(column, icon, std::move(caption)), parameter, AudioMixer::kSilent, 0, 0)
          .FillWidth();
  // Half way is then about half as loud.
  slider->taper = 4;
  // Added only after Slider has set its first value of 0, so building the row stores nothing.
  slider->onValueChanged.Add(&settings, apply);
  // Keeps the pointer, not a copy of the text, so the parameter's name must outlive the panel.
  slider->onValueChanged.Add(
      &settings, [&settings, parameter](float volume) { settings.SaveVolume(parameter, volume); });
  return slider;
}

void LevelRow(GameObject& column, MenuSettings& settings) {
  const auto row = SettingRow(column, "medal", "Level");
  settings.showPlayerStats = true;
  settings.levelText = Label(row, "", kTitleText.In(Theme::kGold)).Width(64);
  const auto bar = ProgressBar(row, Theme::kViolet).FillWidth(0, 8).Height(34);
  settings.XPSlider = bar;
  settings.ExpText = Label(bar, "", kCaptionText.In(Theme::kText));
}

void ControlRow(GameObject& column, MenuSettings& settings, SettingsPlace place) {
  const auto row = SettingRow(column, "stick", "Controls");
  // With the one below, shares the room left over, which centres the toggle and its two captions.
  Spacer(row);
  Label(row, "Buttons", kCaptionText);
  settings.controlToggle = Toggle(row, "Control");
  Label(row, "Stick", kCaptionText);
  Spacer(row);
  settings.controlToggle->onValueChanged.Add(&settings, &MenuSettings::SetControl);
  if (place == SettingsPlace::Battle) {
    Label(column, "A change of controls applies from the next battle.", kSmallText);
  }
}

}  // namespace

ModalWindow SettingsPanel(GameObject& parent, SettingsPlace place) {
  const bool inMenu = place == SettingsPlace::MainMenu;
  // Beside the window, not in it: the window starts hidden, while this must be active with the
  // parent to apply the volumes.
  auto& settings = *Box(parent, "MenuSettings").Floating().With<MenuSettings>();
  settings.audioMixer = Audio::Mixer();
  const ModalWindow window = Modal(parent, "SettingsWindow", "Settings", {720, inMenu ? 560 : 460});
  GrowWithControls(window);
  // Beneath the menu's counters, which stay in sight.
  if (inMenu) window.panel.At(kTop, {0, -128});
  const auto column = Column(window.body, 6);
  if (inMenu) LevelRow(column, settings);
  settings.masterSlider = VolumeRow(column, "sound", "Volume", settings, keys::kMasterVolume,
                                    &MenuSettings::SetMasterVolume);
  settings.musicSlider = VolumeRow(column, "music", "Music", settings, keys::kMusicVolume,
                                   &MenuSettings::SetMusicVolume);
  settings.sfxSlider = VolumeRow(column, "attack", "Effects", settings, keys::kSfxVolume,
                                 &MenuSettings::SetSfxVolume);
  ControlRow(column, settings, place);
  // A battle's window is complete here, so the link is not even loaded for it.
  if (!inMenu) return window;

  const auto buttons = Row(column).FillWidth();
  // Read once while building; the action keeps its own copy.
  const auto link = DataNode::Load("services.json").Get<std::string>("website");
  Button(buttons, "Website", "Website", Tone::Secondary, "link")
      .FillWidth()
      .OnClick([&settings, link] { settings.OpenLink(link); });
  Button(buttons, "Quit", "Quit", Tone::Danger, "power")
      .FillWidth()
      .OnClick(settings, &MenuSettings::QuitGame);
  return window;
}

}  // namespace brumax
