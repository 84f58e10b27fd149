/*
 * Builds the arcade scene, where the player's monster meets a ladder of bosses in stages and
 * rounds. BuildArcade lays out the field, the camera and the two marks, then fills ArcadeGameMode
 * with the stages and bosses from data/arcade.json and with the panels it needs. The HUD has to be
 * there before the panels, which are built in its layers. After that the mode has all it needs to
 * run the ladder.
 */
#include "content/scenes/arcade_scene.h"

#include "battle/modes/arcade/arcade_game_mode.h"
#include "battle/modes/arcade/round_boss.h"
#include "battle/modes/effects/fight_texts.h"
#include "content/hud/fighter_bars.h"
#include "content/scenes/battle_base.h"
#include "content/stages/stage_panels.h"
#include "content/templates/cast/bosses.h"
#include "content/widgets/motion.h"
#include "content/widgets/prizes.h"
#include "content/widgets/widgets.h"
#include "engine/core/data_node.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

constexpr float kHalfField = 20, kHalfApart = 6.5f;
// Long enough for the monster's roar.
constexpr float kStartDelay = 1.6f;
constexpr float kLyingSeconds = 2.2f;

// Keeps the HUD's heading to the round that the battle panel last named.
class RoundHeading : public Component {
 public:
  Ref<UiText> source, heading;

  // The component sits on the battle panel, so this runs when the panel is hidden. Until then the
  // HUD keeps the heading of the round before.
  void OnDisable() override { heading->text = source->text; }
};

void AddCorner(GameObject& panel, float side, Color color, Ref<UiImage>& portrait,
               Ref<UiText>& name) {
  // The side is -1 for the player and 1 for the boss, which puts the corners 290 to the left and
  // right of the centre.
  const auto corner = Box(panel, "Corner").Size(360, 380).CenteredAt(kCenter, {side * 290, -20});
  const auto entrance = corner.With<Entrance>();
  entrance->fromScale = 1.6f;
  // Side -1 gives 0.15 seconds and side 1 gives 0.45, so the player's corner lands first and the
  // boss's follows 0.3 seconds later.
  entrance->delay = 0.3f + 0.15f * side;
  entrance->sound = "sound/thud";
  Radiance(corner, 620, color);
  portrait = PortraitFrame(corner, 300, side < 0).At(kTop, {0, -10});
  name = Label(corner, "", kTitleText).At(kBottom);
}

// It hides the change of scenery, and the fighters' return to their marks.
void AddBattlePanel(const BattleHud& hud, ArcadeGameMode& mode) {
  const auto panel = Page(hud.windows, "BattlePanel").Hidden();
  Cover(panel, Color::Hex(0x170d2b)).With<Entrance>()->fromScale = 1;
  AddCorner(panel, -1, Theme::kSpecial, mode.playerImage, mode.playerNameDisplay);
  AddCorner(panel, 1, Theme::kHealth, mode.bossImage, mode.bossNameDisplay);
  Label(panel, "VS", kTitleText.Sized(150).In(Theme::kEmber)).With<Pulse>();
  mode.stageDisplay = Ribbon(panel, "").Width(360).At(kTop, {0, -36});
  mode.nextRoundDisplay = Label(panel, "", kTitleText.In(Theme::kGold)).At(kBottom, {0, 44});
  mode.battleUI = panel;

  const auto copy = panel.With<RoundHeading>();
  copy->source = mode.nextRoundDisplay;
  copy->heading = Label(hud.readouts, "", kHeadingText).CenteredAt(kTop, {0, -46});
}

void AddRewardPanel(const BattleHud& hud, ArcadeGameMode& mode) {
  const PrizeWindow window =
      AddPrizeWindow(hud.windows, "StageReward", "Stage Clear", "ui/kit#trophy", "");
  // With neither a close button nor a main one, the player can't dismiss the window; it is left to
  // the mode, which gets its root.
  window.close.Hidden();
  window.button.Hidden();
  window.panel.Height(390);
  window.amounts.At(kBottom, {0, 10});
  mode.goldDisplay = Amount(window.amounts, "gold", "", kTitleText.In(Theme::kGold));
  mode.gemDisplay = Amount(window.amounts, "gem", "", kTitleText.In(Theme::kGem));
  mode.stageRewardUI = window.root;
}

void AddLadder(GameObject& scene, ArcadeGameMode& mode, const DataNode& ladder) {
  // Has one entry for each stage, in the same order as mode.stages, so a stage's index fits both.
  std::vector<int> damage;
  for (const DataNode& stage : ladder["stages"].Items()) {
    const int rounds = stage.Get<int>("rounds");
    // Every round of a stage needs a different boss. With three bosses on the ladder, a stage may
    // have one to three rounds, and 0 or 4 is refused.
    if (rounds < 1 || rounds > int(ladder["bosses"].Size()))
      stage["rounds"].Fail("needs a boss each");
    mode.stages.push_back({stage.Get<std::string>("stageName"), stage.Get<float>("goldReward"),
                           stage.Get<float>("gemReward"), stage.Get<float>("bossHealth"),
                           std::vector<ArcadeGameMode::Round>(rounds)});
    damage.push_back(stage.Get<int>("bossDamage"));
  }
  GameObject& holder = scene.AddChild("Bosses");
  for (const DataNode& name : ladder["bosses"].Items()) {
    Boss& boss = AddBoss(holder, ReadBossType(name), {}, BossEntrance::OnActivation).boss;
    boss.despawnDelay = kLyingSeconds;
    // Each boss gets the damage for all the stages, since it can return in later ones. That is why
    // the stages are read in full before the first boss is made.
    boss.gameObject.AddComponent<RoundBoss>().stageDamage = damage;
    ShowTextsOver(boss);
    mode.bosses.emplace_back(boss);
  }
}

}  // namespace

void BuildArcade(GameObject& scene) {
  GameObject& managers = AddBattleManagers(scene, AudioClip("music/battle_2"));
  AddFlatField(scene, -kHalfField, kHalfField);
  AddBattleCamera(scene, ViewBounds(-kHalfField, kHalfField));
  AddSpawnPoints(scene, {{SpawnType::MainCharacter, {-kHalfApart, 0}}});
  IntoTimelineHandler& intro = AddIntroCutscene(scene);

  auto& mode = scene.AddChild("Arcade Mode").AddComponent<ArcadeGameMode>();
  mode.introCutscene = intro;
  mode.startDelay = kStartDelay;
  mode.environmentSwitcher = AddEnvironments(scene);
  // The marks are at -6.5 and 6.5, so the fighters start 13 apart. The monster's mark matches its
  // spawn point above, and the two should change together.
  mode.playerSpawnPosition = scene.AddChild("Monster's Mark", {-kHalfApart, 0}).transform;
  mode.bossSpawnPosition = scene.AddChild("Boss's Mark", {kHalfApart, 0}).transform;
  AddLadder(scene, mode, DataNode::Load("data/arcade.json"));

  const BattleHud hud = AddBattleHud(scene);
  AddGemDisplay(hud);
  AddBattlePanel(hud, mode);
  AddRewardPanel(hud, mode);
  AddReferee(hud, GameOver::GameMode::Arcade);
  // Relies on AddBattleManagers having put Ads on its object. The function holds the mode by
  // reference, so the mode must still be there when it is called.
  managers.GetComponent<Ads>()->respawnPlayer = [&mode] { mode.RespawnPlayer(); };
}

}  // namespace brumax
