/*
 * Builds the pause button, the pause menu, and the settings and layout windows reached from it.
 * The button stops the game through `PauseResumeGame(0)` and shows the menu; from there, windows
 * replace one another while the game stays paused. Only resuming or closing the menu calls
 * `PauseResumeGame(1)`. The stat labels are created here but belong to displays of the
 * `UiManager`, which gets references to them.
 */
#include "content/hud/pause_menu.h"

#include "battle/hud/ui_manager.h"
#include "content/hud/fighter_bars.h"
#include "content/hud/layout_editor.h"
#include "content/widgets/settings_panel.h"
#include "profile/menus/scene_indexes.h"

namespace brumax {
namespace {

// Returns its two labels through `value` and `buff`, which the caller binds to the manager's
// display fields. Both start empty, so the row shows only its icon and caption until text is
// written to them.
void StatRow(GameObject& column, std::string_view icon, std::string caption, Ref<UiText>& value,
             Ref<UiText>& buff) {
  const auto row = Row(column, 10).FillWidth(18).Height(50);
  Icon(row, icon, 38);
  Label(row, std::move(caption), kCaptionText, TextAlign::Left).FillWidth();
  value = Label(row, "", kHeadingText.Sized(32));
  buff = Label(row, "", kCaptionText.In(Theme::kGood));
}

void AddStats(GameObject& parent, UiManager& manager) {
  const auto column = Column(Well(parent).Named("Stats").Width(380).At(kLeft), 4);
  PlayerPortrait(column, 136);
  Spacer(column).Height(2);
  StatRow(column, "damage", "Damage", manager.DamageDisplay, manager.buffDamageDisplay);
  StatRow(column, "critical", "Critical", manager.CriticalChanceDisplay,
          manager.buffCriticalChanceDisplay);
  StatRow(column, "charge", "Charge per hit", manager.specialAttackChargeTimeDisplay,
          manager.buffspecialAttackChargeTimeDisplay);
}

}  // namespace

void AddWaysOut(GameObject& parent, UiManager& manager, std::string quitCaption) {
  const auto row = Row(parent).FillWidth();
  Button(row, "Restart", "Restart", Tone::Secondary, "restart")
      .FillWidth()
      .OnClick(manager, &UiManager::RestartScene);
  Button(row, "Quit", std::move(quitCaption), Tone::Danger, "home").FillWidth().OnClick([&manager] {
    manager.LoadScene(int(SceneIndexes::MainMenu));
  });
}

void AddPauseMenu(GameObject& parent, GameObject& menus, UiManager& manager,
                  std::span<const Widget<UiImage>> controls) {
  const auto pause = IconButton(parent, "Pause", "pause").At(kTopRight, {-20, -16});
  pause->shortcut = UiButton::Shortcut::Pause;
  const ModalWindow menu = Modal(menus, "PauseMenu", "Paused", {900, 446});
  GrowWithControls(menu);
  const ModalWindow settings = SettingsPanel(menus, SettingsPlace::Battle);
  GameObject& editor = AddLayoutEditor(menus, controls, manager, menu.root);

  // The argument is 1 to run the game and 0 to pause it. `manager` is itself a reference, so the
  // handlers refer to the manager and not to a local of this function.
  const auto resume = [&manager] { manager.PauseResumeGame(1); };
  pause.OnClick([&manager] { manager.PauseResumeGame(0); }).OnClick(Showing(menu.root));
  menu.close.OnClick(resume);
  // Closing the settings leads back to the menu, with the game still paused.
  settings.close.OnClick(Showing(menu.root));

  AddStats(menu.body, manager);
  const auto column = Column(menu.body).Width(424).At(kRight);
  // Gives each entry a handler that hides the menu, and returns the button so that the caller can
  // chain what happens next. `name` serves as both the object's name and the caption.
  const auto entry = [&](std::string name, Tone tone, std::string_view icon) {
    return Button(column, name, name, tone, icon).FillWidth().OnClick(Hiding(menu.root));
  };
  menu.root->first = entry("Resume", Tone::Primary, "right").Height(90).OnClick(resume);
  entry("Settings", Tone::Secondary, "settings").OnClick(Showing(settings.root));
  entry("Layout", Tone::Secondary, "move").OnClick(Showing(editor));
  AddWaysOut(column, manager, "Quit");
}

}  // namespace brumax
