/*
 * Builds the parts of the interface that belong to a stage: the objective line, the opening
 * banner, the task list and the panel shown after a win. Little is decided here. The functions
 * create widgets, hide those that are to appear later, and store references to them in
 * `StoryManager`, `LevelManager`, `Objectives` or `StageTasks`, which fill and show them. Labels
 * made with empty text are waiting for such an owner. `AddEndPanel` puts the result together from
 * the smaller builders, and hands the story manager its stars, tasks, rewards and buttons.
 */
#include "content/stages/stage_panels.h"

#include "battle/hud/survival_mode_ui.h"
#include "battle/hud/ui_manager.h"
#include "battle/modes/stage/objectives.h"
#include "battle/modes/stage/referee.h"
#include "battle/modes/story/story_manager.h"
#include "content/hud/game_over_panel.h"
#include "content/widgets/motion.h"
#include "content/widgets/prizes.h"
#include "content/widgets/widgets.h"
#include "profile/menus/scene_indexes.h"
#include "profile/roster/level_manager.h"
#include "profile/roster/level_up_manager.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

// Says what the panel's buttons have to spend, since they are silent when it is too little.
class EnergyBalance : public Component {
 public:
  // Must be set right after the component is added, as the first late frame already writes to it.
  Ref<UiText> label;

  // Reads the stored energy anew each frame, so the line follows whatever is spent or refilled
  // while the panel is open.
  void OnLateFrame() override {
    label->text = fmt::format("Paid from bonus energy: {} left. Each new level refills it.",
                              SecureStore::GetInt(keys::kCurrentEnergy));
  }
};

// Returns the lit star, which is hidden.
Widget<UiImage> AddStar(Widget<UiImage> socket) { return Icon(socket, "star").Fill().Hidden(); }

// Gives back two things: the hidden lit star through `star`, and the label as the result, so that
// a row made without text can be filled later.
Widget<UiText> AddTask(GameObject& list, Ref<GameObject>& star, std::string text = {}) {
  const auto row = Box(list, "Task").Height(40);
  star = AddStar(Icon(row, "star_empty", 36).At(kLeft));
  return Label(row, std::move(text), kBodyText.Sized(24), TextAlign::Left).At(kLeft, {48, 0});
}

void AddStars(GameObject& body, StoryManager& story) {
  for (int i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    const auto socket = Icon(body, "star_empty", middle ? 116 : 96);
    // The middle star is larger and sits a little higher: the centres are at -120, 0 and 120
    // across, and at -98, -88 and -98 down.
    const auto star = AddStar(socket.CenteredAt(kTop, {120 * (i - 1), middle ? -88 : -98}));
    const auto entrance = star.With<Entrance>();
    entrance->fromScale = 2.2f;
    entrance->sound = "sound/ui_star";
    // The index is the place from left to right, so whoever lights the stars by index fills them
    // in that order.
    story.stars[i] = star;
  }
}

// Stays hidden. The level manager receives both the notice and the label for the number, which is
// empty until then.
void AddLevelNotice(GameObject& body, LevelManager& level) {
  const auto notice =
      Box(body, "NewLevel").Size(150, 120).CenteredAt(kTopRight, {-80, -80}).Hidden();
  notice.With<Entrance>()->sound = "sound/level_up";
  Radiance(notice, 190);
  Label(notice, "New level", kCaptionText.In(Theme::kText)).At(kTop, {0, -10});
  level.newlevelText = Label(notice, "", kTitleText.Sized(72).In(Theme::kGold)).At(kBottom);
  level.newLevelNotification = notice;
}

void AddEndButtons(GameObject& body, const BattleHud& hud, StoryManager& story) {
  // The holder is hidden as a whole, so the buttons and the energy line appear together.
  const auto holder = Box(body, "Buttons").Height(116).At(kBottom, {0, -12}).Hidden();
  holder.With<Entrance>();
  story.buttonsHolder = holder;
  const auto row = Row(holder).FillWidth().Height(80).At(kTop);
  Button(row, "Quit", "Menu", Tone::Secondary, "home").Fill().OnClick([&manager = hud.manager] {
    manager.LoadScene(int(SceneIndexes::MainMenu));
  });
  // `EnergyButton` sets the price label of the story manager as it builds the button. The caption
  // is fixed, the price is filled in later.
  EnergyButton(row, "Replay", Tone::Secondary, story.currentStageEnergyDisplay)
      .Fill()
      .OnClick(story, &StoryManager::ReplayStage);
  const auto next = EnergyButton(row, "Next", Tone::Confirm, story.nextStageEnergyDisplay);
  story.nextButton = next.Fill().OnClick(story, &StoryManager::LoadNextStage);
  // Makes "Next" the first choice for the focus. The panel's scope must already exist above
  // `body`.
  body.GetComponentInParent<FocusScope>()->first = next;
  const auto balance = Label(holder, "", kSmallText).At(kBottom);
  // The component sits on the very label that it writes to.
  balance.With<EnergyBalance>()->label = balance;
}

}  // namespace

Referee& AddReferee(const BattleHud& hud, GameOver::GameMode mode) {
  FollowFighters(hud);
  // Loot feeds a run's level, which only survival shows and keeps.
  auto& referee = *hud.readouts.With<LevelUpManager>().With<Referee>();
  referee.gameOverUI = AddGameOverPanel(hud, mode);
  return referee;
}

Objectives& AddObjectives(const BattleHud& hud, std::string fallback) {
  const auto strip = Row(hud.readouts).Height(34).CenteredAt(kTop, {0, -92});
  strip->padding = {56, 0};
  // It takes the place of the enemy's bar, which moves down.
  UiRect& enemyBar = *Ref(hud.bars.enemyHealthUI->GetComponent<UiRect>());
  // Shifts the bar from where it is now, so a second call for the same HUD would move it down by
  // another 40.
  enemyBar.SetAnchoredPosition(enemyBar.AnchoredPosition() - Vec2(0, 40));
  Surface(strip, "streak", Theme::kInk.WithAlpha(0.7f)).Floating();
  auto& objectives = *strip.With<Objectives>();
  objectives.display = Label(strip, "", kCaptionText.Sized(28).In(Theme::kTrail));
  objectives.fallback = std::move(fallback);
  // Watches the label that the objectives write to, so a new order draws the eye.
  strip.With<SwellOnChange>()->label = objectives.display;
  return objectives;
}

Widget<UiText> AddTitleBanner(const BattleHud& hud, std::string title) {
  const auto banner = Box(hud.readouts, "Banner").Size(620, 112).At(kBottom, {-30, 18});
  banner.With<Entrance>()->fromScale = 1.3f;
  banner.With<Toast>()->seconds = 2.2f;
  Surface(banner, "streak", Theme::kInk.WithAlpha(0.8f));
  Label(banner, std::move(title), kTitleText.Sized(64).In(Theme::kGold)).At(kBottom, {0, 2});
  // Left empty for the caller, who writes the small line.
  return Label(banner, "", kCaptionText.Sized(30)).At(kTop, {0, -8});
}

Widget<StackLayout> AddTaskList(GameObject& parent, StageTasks& tasks) {
  const auto list = Column(parent, 2).Width(620);
  // Only this task has a fixed text. The other two depend on the stage, so their labels are kept
  // in `tasks` to be filled.
  AddTask(list, tasks.complectionStar, "Clear the stage.");
  tasks.timeTaskDisplay = AddTask(list, tasks.timeTaskStar);
  tasks.healthTaskDisplay = AddTask(list, tasks.healthTaskStar);
  return list;
}

Widget<UiText> AddReward(GameObject& row, std::string_view icon, std::string caption, Color color) {
  const auto cell = Well(row);
  const auto line = Row(cell, 8);
  Icon(line, icon, 44);
  const auto amount = Label(line, "", kHeadingText.Sized(40).In(color));
  if (!caption.empty()) Label(line, std::move(caption), kCaptionText);
  // Pairs the frame of the whole cell with the amount's label: placing the widget moves the cell,
  // while setting its text changes only the number.
  return {cell.Frame(), *amount};
}

Widget<UiButton> EnergyButton(GameObject& parent, std::string name, Tone tone, Ref<UiText>& price) {
  const auto button = Button(parent, name, name, tone);
  // Finds the row that holds the button's caption, through the caption's parent, so that icon and
  // price line up behind it. This has to come before the price is added, while the caption is the
  // only text.
  GameObject& line =
      Ref(button.Object().GetComponentInChildren<UiText>())->transform.Parent()->gameObject;
  Icon(line, "energy", 36);
  price = Label(line, "");
  return button;
}

void AddEndPanel(const BattleHud& hud, StoryManager& story, std::string stageName) {
  const ModalWindow window = Modal(hud.windows, "StageClear", "Stage Clear", {820, 600});
  // Without the close button, the panel is left through the buttons below.
  window.close.Hidden();
  story.endUI = window.root;
  const auto heading = Row(window.body).Height(36).At(kTop, {0, 10});
  story.stageNameDisplay = Label(heading, "", kCaptionText.Sized(30));
  Label(heading, std::move(stageName), kHeadingText.Sized(32));
  AddStars(window.body, story);
  // The level manager must already be on the story manager's object.
  AddLevelNotice(window.body, *Ref(story.gameObject.GetComponent<LevelManager>()));

  // The story manager itself serves as the `StageTasks` that receives the stars and labels.
  const auto tasks = AddTaskList(window.body, story).At(kTop, {0, -166}).Hidden();
  tasks.With<Entrance>();
  story.taskHolder = tasks;
  const auto rewards = Row(window.body, 12).FillWidth().Height(76).At(kTop, {0, -308});
  story.xPRewardDisplay = AddReward(rewards, "upgrade", "XP", Theme::kGood);
  story.goldRewardDisplay = AddReward(rewards, "gold", "", Theme::kGold);
  story.gemRewardDisplay = AddReward(rewards, "gem", "", Theme::kGem);
  AddEndButtons(window.body, hud, story);
}

}  // namespace brumax
