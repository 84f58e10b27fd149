/*
 * Builds the battle interface and hands its widgets to the components that use them. The first
 * builder makes the screen and its managers; the others need the struct it returns, and hang
 * further readouts on it. Several texts and bars are set on two components at once, so both work
 * on the same widget.
 */
#include "content/hud/battle_hud.h"

#include "battle/hud/fighter_feed.h"
#include "battle/hud/survival_mode_ui.h"
#include "battle/hud/ui_manager.h"
#include "battle/modes/effects/camera_lead.h"
#include "content/hud/fighter_bars.h"
#include "content/hud/pause_menu.h"
#include "content/hud/screen_effects.h"
#include "content/hud/touch_controls.h"
#include "content/widgets/motion.h"
#include "profile/economy/currency_manager.h"
#include "profile/roster/level_up_manager.h"

namespace brumax {
namespace {

// Counters line up leftwards from the pause button.
Widget<UiText> AddCounter(GameObject& readouts, std::string_view icon, int place) {
  // A place is 160 wide, the counter's 150 and a gap of 10: gold at place 0 sits at -108, gems at
  // place 1 at -268.
  return Counter(readouts, icon).Width(150).At(kTopRight, {-108 - 160 * place, -26});
}

}  // namespace

BattleHud AddBattleHud(GameObject& root) {
  AddPopUpTexts(root);
  const auto screen = Overlay(root, "Hud");
  auto& manager = *screen.With<UiManager>();
  auto& bars = *screen.With<SurvivalModeUI>();
  auto& currency = *screen.With<CurrencyManager>();

  // Layers follow the order in which they are added, later ones on top: readouts, controls, the
  // pause button, windows, and the pause menus over them all. Moving one of these calls changes
  // what covers what.
  const auto readouts = Box(screen, "Readouts");
  AddPlayerBars(readouts, bars);
  AddEnemyBars(readouts, bars);
  currency.GoldDisplay = manager.GoldDisplay = AddCounter(readouts, "gold", 0);

  const auto controls = AddTouchControls(screen, bars.specialAttackBar);
  bars.specialAttackButton = controls[kSpecial];
  manager.leftButton = controls[kMoveLeft];
  manager.rightButton = controls[kMoveRight];
  manager.joystick = controls[kStick];
  // The scene's camera is built before its interface.
  if (auto* lead = root.GetComponentInChildren<CameraLead>(true)) {
    // A scene without a camera lead skips this.
    for (const auto& control : controls) lead->keptClearOf.emplace_back(control.Frame());
  }

  const auto pause = Box(screen, "Pause");
  const auto windows = Box(screen, "Windows");
  AddPauseMenu(pause, Box(screen, "PauseMenus"), manager, controls);
  return {readouts, windows, manager, bars, currency};
}

void FollowFighters(const BattleHud& hud) { hud.readouts.With<FighterFeed>()->bars = hud.bars; }

Widget<UiText> AddWaveDisplay(const BattleHud& hud) {
  const auto wave = Label(hud.readouts, "", kTitleText).Size(300, 60).CenteredAt(kTop, {0, -46});
  // The component sits on the label it watches, but still has to be told which one.
  wave.With<SwellOnChange>()->label = wave;
  hud.bars.waveDisplay = hud.manager.waveDisplay = wave;
  return wave;
}

LevelUpManager& AddLevelDisplay(const BattleHud& hud) {
  const auto row = Row(hud.readouts, 5).Height(26).At(kTopLeft, {122, -84});
  // The manager lives on this row, so a scene gets it from here by calling this builder.
  auto& level = *row.With<LevelUpManager>();
  Label(row, "Lv", kCaptionText.Sized(22));
  hud.bars.levelText = level.levelText = Label(row, "", kCaptionText.In(Theme::kGold));
  hud.bars.XPFill = level.XPFill = Bar(row, Theme::kGold).Size(150, 14);

  const auto toast = NewsLine(hud.readouts, "upgrade", "sound/level_up", 170);
  Label(toast, "Level", kTitleText);
  // Holds just the changing part; the word before it is a label of its own that stays as it is.
  level.newlevelText = Label(toast, "", kTitleText.In(Theme::kGold));
  level.newLevelNotification = toast;
  return level;
}

void AddGemDisplay(const BattleHud& hud) {
  hud.currency.GemDisplay = hud.manager.GemDisplay = AddCounter(hud.readouts, "gem", 1);
}

void AddTicketDisplay(const BattleHud& hud) {
  const auto toast = NewsLine(hud.readouts, "ticket", "sound/ui_reward", 240);
  hud.currency.spinTicketNotification = toast;
  // Two numbers share the notice: the tickets just collected, in large type, and the total after
  // them.
  hud.currency.SpinTicketCollectedDisplay = hud.manager.SpinTicketCollectedDisplay =
      Label(toast, "", kTitleText.Sized(44).In(Theme::kSpecial));
  Label(toast, " Total", kCaptionText);
  hud.currency.SpinTicketDisplay = hud.manager.SpinTicketDisplay = Label(toast, "", kHeadingText);
}

}  // namespace brumax
