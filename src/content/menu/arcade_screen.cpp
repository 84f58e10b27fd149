/*
 * Fills the arcade screen from `data/arcade.json`: a card for each stage, a preview of gold in
 * gems and, once a current stage has been stored, a button that replays it. Each card sets up an
 * `ArcadeStageButton` with its number, name and labels, and pressing the card calls that
 * component's `LoadScene`. The lock over a portrait follows the button's `interactable` flag.
 * Whether there is a replay button is decided first, because the preview must leave room for it.
 */
#include <algorithm>

#include "content/menu/parts.h"
#include "content/widgets/prizes.h"
#include "engine/core/data_node.h"
#include "engine/core/number_text.h"
#include "profile/menus/arcade_menu.h"
#include "profile/save/secure_store.h"
#include "profile/save/stored_keys.h"

namespace brumax {
namespace {

// `AddReplay` takes what is left of a width of 1232 after this and a gap of 16, which is 316.
constexpr float kPreviewBesideReplay = 900;

class LockedLook : public Component {
 public:
  Ref<UiButton> button;
  Ref<GameObject> lock;

  // Reads the flag in each late frame, so the lock follows `interactable` whenever it changes.
  void OnLateFrame() override { lock->SetActive(!button->interactable); }
};

// `number` counts from 1, and is used for the caption, the object names and the message on a
// locked card.
void AddStageCard(const MainMenu& menu, GameObject& row, const DataNode& record, int number) {
  const auto card = Card(row).Size(232, 420);
  auto& stage = *card.With<ArcadeStageButton>();
  stage.stageNum = number;
  stage.stageName = record.Get<std::string>("stageName");

  Label(card, fmt::format("Stage {}", number), kCaptionText.Sized(30)).At(kTop, {0, -14});
  const auto frame = Well(card).Size(200, 200).At(kTop, {0, -54});
  Image(frame, Sprites::Get("portraits/" + record.Get<std::string>("portrait")), {188, 188});
  stage.stageNameDisplay = Label(card, "", kTitleText).At(kTop, {0, -260});
  const int rounds = record.Get<int>("rounds");
  // Adds the plural ending for any count but 1: "1 round", "3 rounds".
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
  // The lock takes presses of its own, so a locked card answers with a hint about the stage before
  // it: stage 3 asks for stage 2.
  Pressable(*look.lock, fmt::format("Locked{}", number))
      .OnClick(menu.Telling(fmt::format("Clear stage {} first.", number - 1)));
  look.button = stage.button =
      Pressable(card, fmt::format("Stage{}", number)).OnClick(stage, &ArcadeStageButton::LoadScene);
}

// Shares the bottom of the screen with the replay button when `besideReplay` is set. The row then
// has a fixed width at the left, and the text, the field and the counter get narrower to fit;
// otherwise it fills the whole width.
void AddPreview(GameObject& body, int conversionRate, bool besideReplay) {
  auto row = Row(body, 18).Height(116);
  row = besideReplay ? row.Width(kPreviewBesideReplay).At(kBottomLeft, {0, 10})
                     : row.FillWidth().At(kBottom, {0, 10});
  Panel(row).Floating();
  auto& preview = *row.With<ArcadeController>();
  preview.conversionRate = conversionRate;
  const auto words = Column(row, 0).Width(besideReplay ? 290 : 330);
  Label(words, "Gold in gems").At(kLeft);
  Label(words, "A preview: nothing is exchanged.", kSmallText).At(kLeft);
  Icon(row, "gold", 52);
  preview.goldInputField = Field(row, "GoldField", "Gold", 12).Width(besideReplay ? 180 : 260);
  preview.convertButton = IconButton(row, "Convert", "right");
  preview.gemOutputDisplay = Counter(row, "gem").Width(besideReplay ? 160 : 240);
}

// Straight back into the stage played last, without the loading screen.
void AddReplay(GameObject& body, const DataNode& stages) {
  // The stored stage is an index from 0, unlike the numbers on the cards. Clamping keeps it inside
  // the list if the data now has fewer stages: with 5 stages, a stored 7 gives index 4.
  const int last = std::clamp(SecureStore::GetInt(keys::kCurrentStage), 0, int(stages.Size()) - 1);
  auto& selector = body.AddComponent<ArcadeStageSelector>();
  selector.stageName = stages.At(size_t(last)).Get<std::string>("stageName");
  selector.gemGiven = stages.At(size_t(last)).Get<float>("gemReward");
  const auto holder =
      Box(body, "Replay").Size(1232 - kPreviewBesideReplay - 16, 116).At(kBottomRight, {0, 10});
  Button(holder, "Replay", fmt::format("Again: {}", selector.stageName), Tone::Confirm, "restart")
      .FillWidth()
      .Height(84)
      .OnClick(selector, &ArcadeStageSelector::LoadScene);
}

}  // namespace

void AddArcadeScreen(MainMenu& menu, const Home& home) {
  const DataNode ladder = DataNode::Load("data/arcade.json");
  const MenuScreen screen = menu.AddScreen("ArcadeScreen", "Arcade");
  home.arcade.OnClick(menu.Opening(screen));
  screen.root.With<ArcadeModeUI>();
  const auto row = Row(screen.body).Height(420).At(kTop, {0, -16});
  int number = 0;
  for (const DataNode& stage : ladder["stages"].Items()) AddStageCard(menu, row, stage, ++number);
  // Tests that the key exists and not its value, since 0 is a valid stage.
  const bool played = SecureStore::Has(keys::kCurrentStage);
  AddPreview(screen.body, ladder.Get<int>("conversionRate"), played);
  if (played) AddReplay(screen.body, ladder["stages"]);
}

}  // namespace brumax
