/*
 * Builds the row of gold, gem, ticket and energy counters, and connects each to the component that
 * keeps it current. Gold, gems and tickets go to the `ShopManager`, which must already be on the
 * menu's managers; energy gets a handler and a view, added here to the same object. The gold and
 * gem counters also supply templates for icons that fly to them, which find their goal by tag.
 */
#include "content/menu/parts.h"
#include "content/widgets/motion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/data_node.h"
#include "profile/economy/currencys.h"
#include "profile/economy/shop_manager.h"
#include "profile/rewards/energy_handler.h"
#include "profile/rewards/energy_ui.h"

namespace brumax {
namespace {

// Makes the counter's icon the place to which the returned template flies.
Template FlyingIcon(GameObject& counter, const std::string& icon) {
  GameObject& target = counter.transform.Find("Icon")->gameObject;
  target.tag = icon + " counter";
  target.AddComponent<AudioSource>();
  // Captures the name and the tag by value, because the template keeps the function after this
  // call has returned. The tag must match the one set on the target above, or the icon has no
  // goal.
  return Template("Flying " + icon, [icon, tag = target.tag](GameObject& object) {
    object.AddComponent<UiRect>().sizeDelta = Vec2(56);
    object.AddComponent<UiImage>().sprite = Theme::Kit(icon);
    object.AddComponent<Entrance>().fromScale = 0.2f;
    auto& flight = object.AddComponent<Currencys>();
    flight.TargetTag = tag;
    flight.Speed = 0.4f;
    flight.coinSfx = AudioClip(icon == "gold" ? "sound/coin_1" : "sound/coin_3");
  });
}

void AddEnergy(GameObject& managers, GameObject& row) {
  const DataNode settings = DataNode::Load("data/economy.json")["energy"];
  auto& handler = managers.AddComponent<EnergyHandler>();
  handler.maxEnergy = settings.Get<int>("maxEnergy");
  handler.timeType = EnergyHandler::TimeType::Minutes;
  handler.restoreDuration = settings.Get<int>("minutesPerPoint");
  // Rejects a restore time of zero or less, which would give no usable interval between points.
  if (handler.restoreDuration < 1) settings["minutesPerPoint"].Fail("must be at least 1");

  const auto counter = Counter(row, "energy");
  auto& view = managers.AddComponent<EnergyUI>();
  view.energyHandler = handler;
  view.energyText = counter;
  const auto bar = Bar(counter, Color::Hex(0x3fae3f)).Size(124, 24).At(kBottomRight, {-4, -20});
  // The bar and the timer label on it are children of the counter, so they move with it.
  view.energyBar = bar;
  view.timerText = Label(bar, "", kCaptionText.Sized(20).In(Theme::kText));
}

}  // namespace

void AddCounters(MainMenu& menu) {
  // The offset from the right edge leaves a margin, the width of one touch target and a gap of 20
  // free in the corner.
  const auto row =
      Row(menu.counters, 12).At(kTopRight, {-Theme::kMargin - Theme::kTouch - 20, -12});
  const auto gold = Counter(row, "gold").Width(184);
  const auto gems = Counter(row, "gem");
  auto& shop = *menu.managers.GetComponent<ShopManager>();
  shop.goldDisplay = gold;
  shop.gemDisplay = gems;
  shop.spinTicketDisplay = Counter(row, "ticket").Width(130);
  shop.GoldPrefeb = FlyingIcon(gold, "gold");
  shop.GemPrefab = FlyingIcon(gems, "gem");
  shop.PrefabAmount = 6;
  shop.currecySpawnPosition = Box(menu.canvas, "FlyingIcons");
  AddEnergy(menu.managers, row);
}

}  // namespace brumax
