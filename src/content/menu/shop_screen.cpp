/*
 * Builds the shop screen, with a tab and a shelf each for gems, gold and energy. Gems are bought
 * through the platform's purchase service, while gold and energy packs are paid for in gems
 * through their pack components. Shelves keeps one shelf visible. The ShopDoor that is returned
 * picks a shelf and opens the screen; the home button and the price dialogs use it.
 */
#include "content/menu/parts.h"
#include "content/widgets/motion.h"
#include "content/widgets/prizes.h"
#include "engine/core/data_node.h"
#include "engine/services/services.h"
#include "profile/economy/iap_manager.h"
#include "profile/economy/packs.h"

namespace brumax {
namespace {

using Currency = FailedWindow::Currency;

// The shop's three shelves, of which one shows.
class Shelves : public Component {
 public:
  struct Shelf {
    Currency currency;
    Ref<UiImage> tab;
    Ref<GameObject> goods;
  };
  std::vector<Shelf> shelves;

  void Show(Currency currency) {
    for (const Shelf& shelf : shelves) {
      // Each currency has one shelf, so exactly one stays active and the others are switched off
      // in the same pass.
      const bool chosen = shelf.currency == currency;
      shelf.tab->sprite = ButtonSprite(chosen ? Tone::Primary : Tone::Secondary);
      shelf.goods->SetActive(chosen);
    }
  }
};

struct Pack {
  std::string name, title, picture;
  std::string_view icon;
  int amount;
};

// The whole card is the button. Returns it with the place for its price.
std::pair<Widget<UiButton>, Widget<UiImage>> PackCard(GameObject& shelf, const Pack& pack) {
  const auto card = Card(shelf).Size(224, 400);
  Label(card, pack.title, kCaptionText.Sized(32)).At(kTop, {0, -18});
  const auto stage = Well(card).Size(196, 172).At(kTop, {0, -62});
  Image(stage, Sprites::Get("menu/packs#" + pack.picture), {200, 160});
  Amount(card, pack.icon, std::to_string(pack.amount), kTitleText.Sized(48)).At(kTop, {0, -244});
  const auto tag = Surface(card, "button_confirm").Size(196, Theme::kTouch).At(kBottom, {0, 16});
  return {Pressable(card, pack.name), tag};
}

// Returns each pack's cost in gems and its amount.
template <typename Row>
std::vector<Row> StockForGems(GameObject& shelf, const DataNode& records, std::string_view icon,
                              const std::string& name, const std::function<void(int)>& buy) {
  std::vector<Row> rows;
  for (const DataNode& record : records.Items()) {
    // The index is taken before the row is added, so it is the row's position in the returned
    // list. The names count from one: "GoldPack1" buys index 0.
    const int index = int(rows.size()), cost = record.Get<int>("gems");
    // `icon` is also the field that holds the amount: for "gold" the picture is the gold icon and
    // the number comes from the record's "gold".
    const Pack pack{name + std::to_string(index + 1), record.Get<std::string>("title"),
                    record.Get<std::string>("picture"), icon, record.Get<int>(icon)};
    const auto [button, tag] = PackCard(shelf, pack);
    // Copies `buy`, since the caller's function object is gone by the time the card is tapped.
    button.OnClick([buy, index] { buy(index); });
    Amount(tag, "gem", std::to_string(cost)).At(kCenter, {0, 3});
    rows.push_back({cost, pack.amount});
  }
  return rows;
}

void StockGems(GameObject& shelf, GameObject& managers) {
  // Titles go by position, so there has to be one for each entry of GemPacks().
  constexpr const char* kTitles[] = {"Pinch", "Pile", "Pouch", "Chest", "Treasury"};
  PurchaseService& store = *Services::Current().purchases;
  auto& iap = managers.AddComponent<IAPManager>();
  store.purchaseComplete.Add(&iap, &IAPManager::OnPurchaseComplete);
  store.purchaseFailed.Add(&iap, &IAPManager::OnPurchaseFailed);

  int index = 0;
  for (const IAPManager::GemPack& pack : iap.GemPacks()) {
    // The pack's size makes both the button's name and the picture's: 420 gems give "Gem420" and
    // "menu/packs#gem420", which has to exist.
    const auto [button, tag] = PackCard(shelf, {fmt::format("Gem{}", pack.gems), kTitles[index],
                                                fmt::format("gem{}", pack.gems), "gem", pack.gems});
    button.OnClick([&store, id = pack.productId] { store.Purchase(id); });
    const Product* product = store.Find(pack.productId);
    auto& purchase = *button.With<PurchaseButton>();
    // The position also becomes the PurchaseType, so GemPacks() and that enum have to keep the
    // same order. The index moves on here, after the title was picked.
    purchase.purchaseType = PurchaseButton::PurchaseType(index++);
    // A product that the store does not know has no price to show, so the tag reads "Sold out".
    purchase.priceText = Label(tag, product ? product->price : "Sold out").At(kCenter, {0, 3});
  }
  // Floating keeps it out of the row of cards, so it can sit above the shelf's right corner.
  const auto restore = Button(shelf, "Restore", "Restore", Tone::Info).Floating();
  restore.At(kTopRight, {0, 112}).OnClick([&store] { store.Restore(); }).With<RestorePurchases>();
  iap.restorePurchaseButton = restore;
}

}  // namespace

ShopDoor AddShopScreen(MainMenu& menu, const Home& home) {
  const MenuScreen screen = menu.AddScreen("ShopScreen", "Shop");
  auto& shelves = *screen.body.With<Shelves>();
  const auto tabs = Row(screen.body).At(kTop, {0, -12});
  const auto panel = Panel(screen.body).FillHeight(100, 14);
  // Makes a tab and its shelf together and registers both, so the order of the calls below is the
  // order of the tabs.
  const auto addShelf = [&](Currency currency, const std::string& name, std::string_view icon) {
    const auto tab = Button(tabs, name + "Tab", name, Tone::Secondary, icon);
    tab.OnClick([&shelves, currency] { shelves.Show(currency); });
    const auto goods = Row(panel, 12).Height(400);
    goods.With<Entrance>()->fromScale = 0.96f;
    shelves.shelves.push_back({currency, tab.Object().GetComponent<UiImage>(), goods});
    return goods;
  };

  const DataNode economy = DataNode::Load("data/economy.json");
  // Both components are made before the shelves are stocked, because the cards' handlers hold
  // references to them.
  auto& gold = menu.managers.AddComponent<GoldPack>();
  auto& energy = menu.managers.AddComponent<EnergyPack>();
  StockGems(addShelf(Currency::Gem, "Gems", "gem"), menu.managers);
  gold.goldPack =
      StockForGems<GoldPacks>(addShelf(Currency::Gold, "Gold", "gold"), economy["goldPacks"],
                              "gold", "GoldPack", [&gold](int index) { gold.BuyGoldPacks(index); });
  energy.energyPack = StockForGems<EnergyPacks>(
      addShelf(Currency::Energy, "Energy", "energy"), economy["energyPacks"], "energy",
      "EnergyPack", [&energy](int index) { energy.BuyEnergyPacks(index); });

  const ShopDoor door = [&shelves, open = menu.Opening(screen)](Currency currency) {
    // The shelf is chosen before the screen opens, so the one from the last visit does not show
    // first.
    shelves.Show(currency);
    open();
  };
  home.shop.OnClick([door] { door(Currency::Gem); });
  return door;
}

}  // namespace brumax
