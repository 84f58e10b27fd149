/*
 * Builds the window that ends a run. A story battle gets a skull and a sentence; the other modes
 * get tiles with results and two offers paid for by watching an advertisement. An offer disappears
 * once it is paid, and when the last one goes its row is switched off, which in turn makes the
 * window shorter.
 */
#include "content/hud/game_over_panel.h"

#include "battle/hud/ui_manager.h"
#include "content/hud/pause_menu.h"
#include "profile/economy/currency_manager.h"
#include "profile/services/ads.h"

namespace brumax {
namespace {

void AddResults(GameObject& column, GameOver& panel, const BattleHud& hud) {
  // Arcade uses the same fields under other captions: the current wave becomes the stage, and the
  // best wave the number cleared.
  const bool arcade = panel.gameMode == GameOver::GameMode::Arcade;
  const auto row = Row(column, 12).FillWidth().Height(180);
  UiManager& manager = hud.manager;
  manager.gameoverCurrentWaveDisplay = panel.gameoverCurrentWaveDisplay =
      ResultTile(row, "swords", arcade ? "Stage" : "Wave", Theme::kText);
  manager.gameoverBestWaveDisplay = panel.gameoverBestWaveDisplay =
      ResultTile(row, "trophy", arcade ? "Cleared" : "Best wave", Theme::kText);
  hud.currency.gameoverGoldDisplay = manager.gameoverGoldDisplay = panel.gameoverGoldDisplay =
      ResultTile(row, "gold", "Gold", Theme::kGold);
  if (arcade) {
    // The fields named for tickets carry the gem tile here; outside arcade they are left unset.
    manager.gameoverSpinTicketDisplay = panel.gameoverSpinTicketDisplay =
        ResultTile(row, "gem", "Gems", Theme::kGem);
  }
}

// The window gives up the offers' room once they have all been taken.
class OffersRoom : public Component {
 public:
  Ref<UiRect> panel;
  float room = 0;

  void OnEnable() override {
    // The window is built at full height, so the first enabling must add nothing. Room is given
    // back only after a disabling has taken it.
    if (std::exchange(away, false)) panel->sizeDelta.y += room;
  }
  void OnDisable() override {
    away = true;
    panel->sizeDelta.y -= room;
  }

 private:
  bool away = false;
};

// The offer goes once its reward is paid, and the row with the last one. Until then it stays: an
// advertisement may be closed before it has earned anything, or not be ready yet.
void AddOffer(GameObject& row, std::string name, std::string caption, Tone tone,
              void (Ads::*watch)(), Event<> Ads::*paid) {
  const auto button = Button(row, std::move(name), std::move(caption), tone, "video").Fill();
  const Ref<GameObject> offer = button;
  // The flag lets only the first click subscribe; further clicks just ask for the advertisement
  // again. It is shared so that copies of the handler see the same flag.
  auto listening = std::make_shared<bool>(false);
  button.OnClick([&row, offer, watch, paid, listening] {
    Ads& ads = *Ads::Instance();
    // Subscribing comes before watching, so that even a payment made at once is heard.
    if (!std::exchange(*listening, true)) {
      (ads.*paid).Add(&*offer, [&row, offer] {
        offer->SetActive(false);
        // Must follow the hiding above, as the search is for a button still active. With one offer
        // left the row stays; with none it goes.
        row.SetActive(row.GetComponentInChildren<UiButton>() != nullptr);
      });
    }
    (ads.*watch)();
  });
}

}  // namespace

Widget<UiText> ResultTile(GameObject& row, std::string_view icon, std::string caption,
                          Color color) {
  const auto column = Column(Well(row), 0);
  Icon(column, icon, 56);
  const auto value = Label(column, "", kTitleText.In(color)).FillWidth(10);
  Label(column, std::move(caption), kCaptionText);
  return value;
}

GameObject& AddGameOverPanel(const BattleHud& hud, GameOver::GameMode mode) {
  const bool story = mode == GameOver::GameMode::Story;
  const ModalWindow window = Modal(hud.windows, "GameOver", "Game Over", {720, story ? 370 : 470});
  window.close.Hidden();
  const auto panel = window.root.With<GameOver>();
  // Set before the results are added, since their captions and the gem tile depend on it.
  panel->gameMode = mode;

  const auto column = Column(window.body);
  if (story) {
    Icon(column, "skull", 110);
    Label(column, "Your monster has fallen.", kBodyText).Height(50);
  } else {
    AddResults(column, *panel, hud);
    constexpr float kOffers = 88;
    const auto offers = Row(column).FillWidth().Height(kOffers);
    const auto room = offers.With<OffersRoom>();
    room->panel = window.panel.Frame();
    // Losing the row frees its height and one gap: with a spacing of 12, the window would shrink
    // by 100.
    room->room = kOffers + column->spacing;
    AddOffer(offers, "Respawn", "Respawn", Tone::Confirm, &Ads::RewarededAdRespawn,
             &Ads::OnRespawnPaid);
    AddOffer(offers, "DoubleGold", "Double Gold", Tone::Primary, &Ads::RewardedAdDoubleGold,
             &Ads::OnDoubleGoldPaid);
  }
  AddWaysOut(column, hud.manager, "Menu");
  return window.root;
}

}  // namespace brumax
