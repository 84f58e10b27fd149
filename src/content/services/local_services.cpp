#include "content/services/local_services.h"

#include "content/widgets/widgets.h"
#include "engine/core/data_node.h"
#include "engine/services/local/local_ads.h"
#include "engine/services/local/local_game_services.h"
#include "engine/services/local/test_store.h"

namespace brumax {
namespace {

using Entries = std::vector<LocalGameServices::Entry>;

// A window on a canvas of its own, over everything that the game shows.
ModalWindow ServiceWindow(GameObject& object, std::string title, Vec2 size) {
  const auto screen = Overlay(object, "Canvas", kOverlayOrder + 1);
  const ModalWindow window = Modal(screen, "Window", std::move(title), size);
  // Shown at once, since none of the builders below opens its window separately.
  window.root.Object().SetActive(true);
  return window;
}

void BuildPlaceholderAd(GameObject& object) {
  auto& ad = object.AddComponent<PlaceholderAd>();
  const ModalWindow window = ServiceWindow(object, "Advertisement", {640, 400});
  window.close.OnClick(ad, &PlaceholderAd::Close);
  const auto column = Column(window.body, 12);
  Icon(column, "video", 110);
  Label(column, "Placeholder advertisement");
  Paragraph(column, "No advertising network is connected, and nothing is sent.", kSmallText);
  // The handle is captured by value below, because the countdown goes on after this function has
  // returned. With 3 left the line reads "Reward in 3", and at 0 it turns to "Reward earned!".
  const auto status = Paragraph(column, "Close it whenever you like.", kBodyText.In(Theme::kGold));
  ad.countdown.Add([status](int left) {
    status->text = left > 0 ? fmt::format("Reward in {}", left) : "Reward earned!";
    status->color = left > 0 ? Theme::kGold : Theme::kGood;
  });
}

// Cancel and the close button both answer false, and only Complete answers true. No button removes
// the window here: the object is returned, so that the caller can do it. Each callback holds its
// own copy of `answer`, as the reference may not outlive the call.
GameObject& OpenTestStore(const Product& product, const std::function<void(bool)>& answer) {
  return GameObject::Build("TestStore", nullptr, [&](GameObject& object) {
    const ModalWindow window = ServiceWindow(object, "Test Store", {640, 420});
    const auto column = Column(window.body, 20);
    const auto offer = Row(column, 24).FillWidth().Height(110);
    offer->padding = {28, 0};
    Well(offer).Floating();
    Icon(offer, "gem_heap", 80);
    Label(offer, product.title, kTitleText);
    Spacer(offer);
    Label(offer, product.price, kTitleText.In(Theme::kGood));
    Paragraph(column, "This is a test store.\nNo money is charged.");
    const auto buttons = Row(column);
    Button(buttons, "Cancel", "Cancel", Tone::Secondary).OnClick([answer] { answer(false); });
    Button(buttons, "Complete", "Complete", Tone::Confirm).OnClick([answer] { answer(true); });
    window.close.OnClick([answer] { answer(false); });
  });
}

// A window that lists the entries, and is gone once it is closed.
void OpenList(const std::string& title, const Entries& entries,
              void (*addValue)(GameObject& row, int value)) {
  GameObject::Build(title, nullptr, [&](GameObject& object) {
    // Two entries give a height of 344 and four give 544. Five would need 644, so the window stops
    // at 590 and the list scrolls.
    const float height = std::min(144 + 100 * float(entries.size()), 590.f);
    const ModalWindow window = ServiceWindow(object, title, {780, height});
    window.close.OnClick([&object] { Destroy(object); });
    Label(window.body, "Signed in as the local player. Records are kept on this device.",
          kSmallText)
        .At(kBottom, {0, -6});
    const auto list = ScrollList(Well(window.body).FillHeight(0, 32));
    for (const auto& entry : entries) {
      const auto row = Row(ItemsOf(list), 20).FillWidth().Height(88);
      row->padding = {24, 0};
      Card(row).Floating();
      const auto words = Column(row, 0);
      Label(words, entry.title, kHeadingText.Sized(32)).At(kLeft);
      Label(words, entry.description, kSmallText).At(kLeft);
      // The only part of a row that differs between the two lists. It comes last, so the value
      // stands after the words.
      addValue(row, entry.value);
    }
  });
}

// The lambda must capture nothing, since `OpenList` takes a plain function pointer.
void OpenLeaderboards(const Entries& boards) {
  OpenList("Leaderboards", boards, [](GameObject& row, int score) {
    Label(row, std::to_string(score), kTitleText.In(Theme::kGold));
    Icon(row, "medal", 56);
  });
}

void OpenAchievements(const Entries& achievements) {
  OpenList("Achievements", achievements, [](GameObject& row, int percent) {
    // Progress short of the full 100 is not shown: 99 still reads "Locked", with a darkened
    // trophy.
    const bool unlocked = percent >= 100;
    Label(row, unlocked ? "Unlocked" : "Locked",
          kCaptionText.In(unlocked ? Theme::kGood : Theme::kSoftText));
    Icon(row, "trophy", 56).Tint(unlocked ? Color{} : Color::Hex(0x4a4066));
  });
}

}  // namespace

// A service that is already set is left alone, so vendors' services have to be put in before this
// call. A second call changes nothing that the first one filled in.
void CompleteWithLocalServices(Services& services) {
  const DataNode settings = DataNode::Load("services.json");
  // One template serves both kinds of advertisement, so they look and behave alike.
  const TemplateOf<PlaceholderAd> ad("PlaceholderAd", BuildPlaceholderAd);
  if (!services.adMediation) services.adMediation = std::make_shared<LocalAdMediation>(ad);
  if (!services.placementAds) services.placementAds = std::make_shared<LocalPlacementAds>(ad);
  if (!services.gameServices) {
    services.gameServices =
        std::make_shared<LocalGameServices>(settings, OpenLeaderboards, OpenAchievements);
  }
  if (!services.purchases) {
    services.purchases = std::make_shared<TestStore>(settings["products"], OpenTestStore);
  }
}

}  // namespace brumax
