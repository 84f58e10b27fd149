/*
 * Builds the daily reward window and the prize window that goes with it, then hands their widgets
 * to a DailyRewardManager added to the menu's managers. The rewards and the delay between them
 * come from the "daily" part of data/economy.json. BuildDay makes both kinds of day card: the
 * template for the grid's cells and the single larger card for the last day. The Daily button of
 * the home screen shows the window.
 */
#include "content/menu/parts.h"
#include "content/widgets/prizes.h"
#include "engine/core/data_node.h"
#include "profile/rewards/daily/daily_reward_manager.h"

namespace brumax {
namespace {

constexpr Vec2 kDaySize{196, 178};

// `cell` has a rect; the card fills it.
DailyRewardButton& BuildDay(GameObject& cell, bool last) {
  auto& day = cell.AddComponent<DailyRewardButton>();
  const auto card = Card(cell);
  const auto focus = Box(card, "Ready").Hidden();
  Surface(focus, "plate", Theme::kEmber.WithAlpha(0.55f)).Fill(3);
  Surface(focus, "focus", Theme::kGold).Fill(-5);
  Badge(focus);
  day.focusImage = focus;

  if (last) Radiance(card, 270, Theme::kGem);
  const float scale = last ? 1.5f : 1;
  day.dayDisplay = Label(card, "", kHeadingText.Sized(30 * scale)).At(kTop, {0, -8 * scale});
  // The scale counts twice here, once for the texts. The last day's picture is 115 * 1.5 * 1.5 =
  // 258.75 wide and 92 * 2.25 = 207 high, within its 282 wide cell.
  day.rewardImage = Image(card, nullptr, Vec2(115, 92) * scale * scale);
  day.rewardAmountDisplay =
      Label(card, "", kHeadingText.Sized(38 * scale).In(Theme::kGold)).At(kBottom, {0, 6 * scale});
  // Made after the picture and the labels, so that it lies over them and dims them beneath the
  // check mark.
  day.claimedImage = Surface(card, "plate", Theme::kInk.WithAlpha(0.68f)).Hidden();
  Icon(*day.claimedImage, "check", 84);
  day.button = Pressable(card, "Day");
  return day;
}

DailyRewardDatabase ReadRewards(const DataNode& records) {
  DailyRewardDatabase database;
  for (const DataNode& record : records.Items()) {
    database.rewards.push_back(
        {record["Type"].AsEnum<RewardType>({"Gold", "Gem"}), record.Get<int>("Amount")});
  }
  // An empty list is reported while the menu is being built, against the data it came from.
  if (database.rewards.empty()) records.Fail("there must be at least one reward");
  return database;
}

}  // namespace

void AddDailyWindow(MainMenu& menu, const Home& home) {
  const DataNode settings = DataNode::Load("data/economy.json")["daily"];
  auto& daily = menu.managers.AddComponent<DailyRewardManager>();
  daily.rewardDatabase = ReadRewards(settings["rewards"]);
  daily.timeType = TimeType::Hours;
  daily.nextRewardDelay = settings.Get<int>("hoursApart");
  daily.goldImage = Sprites::Get("menu/packs#gold2");
  daily.gemImage = Sprites::Get("menu/packs#gem420");

  const ModalWindow window = Modal(menu.windows, "DailyWindow", "Daily Rewards", {990, 510});
  home.daily.OnClick(Showing(window.root));
  daily.dailyRewardCanvas = window.root;
  daily.errorInfo = Label(window.body, "Waiting for the time from the web...", kBodyText).Hidden();

  // Room for two rows of three cells: 2 * 178 = 356 plus one gap high, and 3 * 196 = 588 plus two
  // gaps wide for the grid below.
  const auto days = Box(window.body, "Days").Height(2 * kDaySize.y + Theme::kGap).At(kTop);
  daily.rewardPanel = days;
  daily.dailyButtonGrid = Grid(days, kDaySize, 3).Width(3 * kDaySize.x + 2 * Theme::kGap).At(kLeft);
  daily.dailyButtonPrefab = TemplateOf<DailyRewardButton>("Day", [](GameObject& cell) {
    // BuildDay needs a cell that has a rect already. The last day's cell gets one from Box; a
    // template's object gets it here, so this has to come first.
    cell.AddComponent<UiRect>().sizeDelta = kDaySize;
    BuildDay(cell, false);
  });
  daily.lastDailyButton = BuildDay(Box(days, "LastDay").Width(282).At(kRight), true);
  daily.nextRewardDisplay =
      Label(window.body, "Tap today's reward to claim it before you set out.", kBodyText.Sized(24))
          .At(kBottom, {0, 2});

  const PrizeWindow prize =
      AddPrizeWindow(menu.windows, "DailyPrize", "Your Reward", "menu/packs#gold2", "Claim");
  daily.rewardCanvas = prize.root;
  daily.rewardImage = prize.picture;
  daily.rewardAmountText = Label(prize.amounts, "", kTitleText.Sized(64).In(Theme::kGold));
  daily.claimButton = prize.button;
}

}  // namespace brumax
