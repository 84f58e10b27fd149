#include "content/menu/parts.h"
#include "content/widgets/prizes.h"
#include "engine/core/data_node.h"
#include "engine/core/number_text.h"
#include "profile/menus/arcade_menu.h"

namespace brumax {
namespace {

class LockedLook : public Component {
 public:
  Ref<UiButton> button;
  Ref<GameObject> lock;

  void OnLateFrame() override { lock->SetActive(!button->interactable); }
};

void AddStageCard(GameObject& row, const DataNode& record, int number) {
  const auto card = Card(row).Size(232, 420);
  auto& stage = *card.With<ArcadeStageButton>();
  stage.stageNum = number;
  stage.stageName = record.Get<std::string>("stageName");

  Label(card, fmt::format("Stage {}", number), kCaptionText.Sized(30)).At(kTop, {0, -14});
  const auto frame = Well(card).Size(200, 200).At(kTop, {0, -54});
  Image(frame, Sprites::Get("portraits/" + record.Get<std::string>("portrait")), {188, 188});
  stage.stageNameDisplay = Label(card, "", kTitleText).At(kTop, {0, -260});
  const int rounds = record.Get<int>("rounds");
  Label(card, fmt::format("{} round{}", rounds, rounds == 1 ? "" : "s"), kSmallText)
      .At(kTop, {0, -318});
  const auto rewards = Row(card, 20).Height(44).At(kBottom, {0, 18});
  const TextStyle style = kHeadingText.Sized(32);
  Amount(rewards, "gold", NumberText(record.Get<float>("goldReward")), style.In(Theme::kGold));
  stage.gemUI =
      Amount(rewards, "gem", NumberText(record.Get<float>("gemReward")), style.In(Theme::kGem));

  auto& look = *card.With<LockedLook>();
  look.lock = Surface(frame, "plate", Theme::kInk.WithAlpha(0.72f));
  Icon(*look.lock, "lock", 84);
  look.button = stage.button =
      Pressable(card, fmt::format("Stage{}", number)).OnClick(stage, &ArcadeStageButton::LoadScene);
}

void AddPreview(GameObject& body, int conversionRate) {
  const auto row = Row(body, 18).FillWidth().Height(116).At(kBottom, {0, 10});
  Panel(row).Floating();
  auto& preview = *row.With<ArcadeController>();
  preview.conversionRate = conversionRate;
  const auto words = Column(row, 0).Width(330);
  Label(words, "Gold in gems").At(kLeft);
  Label(words, "A preview: nothing is exchanged.", kSmallText).At(kLeft);
  Icon(row, "gold", 52);
  preview.goldInputField = Field(row, "GoldField", "Gold", 12).Width(260);
  preview.convertButton = IconButton(row, "Convert", "right");
  preview.gemOutputDisplay = Counter(row, "gem").Width(240);
}

}  // namespace

void AddArcadeScreen(MainMenu& menu, const Home& home) {
  const DataNode ladder = DataNode::Load("data/arcade.json");
  const MenuScreen screen = menu.AddScreen("ArcadeScreen", "Arcade");
  home.arcade.OnClick(menu.Opening(screen));
  screen.root.With<ArcadeModeUI>();
  const auto row = Row(screen.body).Height(420).At(kTop, {0, -16});
  int number = 0;
  for (const DataNode& stage : ladder["stages"].Items()) AddStageCard(row, stage, ++number);
  AddPreview(screen.body, ladder.Get<int>("conversionRate"));
}

}  // namespace brumax
