/*
 * Deals upgrade cards from one table of plans. Each plan holds pointers to the manager's amount
 * and pick method, so a single function can build every card. The index of a plan in `kCards` is
 * also the index of its card, its upgrade and its amount label, and `Hand` relies on this when it
 * refreshes the texts. A press applies the upgrade, hides the panel and plays a sound.
 */
#include "content/hud/power_up_cards.h"

#include "battle/modes/survival/power_up_manager.h"
#include "content/widgets/motion.h"
#include "engine/audio/audio.h"
#include "engine/core/number_text.h"
#include "profile/menus/rotate_rect_transform.h"

namespace brumax {
namespace {

struct CardPlan {
  const char *title, *icon, *effect;
  Color color;
  // The card shows the amount times `factor`, and then `unit`.
  float PowerUpManager::*amount;
  float factor;
  const char* unit;
  PowerUpManager::Upgrade upgrade;
  void (PowerUpManager::*pick)();
};

// The order here fixes the index that the lists filled by `AddCard` share. A factor of 100 turns a
// fraction into a percentage: an amount of 0.05 shows as "+5%".
const CardPlan kCards[] = {
    {"Brute Force", "damage", "damage with every blow", Theme::kEmber,
     &PowerUpManager::damageUpgrade, 1, "", PowerUpManager::Upgrade::Damage,
     &PowerUpManager::IncreaseDamage},
    {"Killer Eye", "critical", "chance of a critical hit", Theme::kHealth,
     &PowerUpManager::criticalChanceUpgrade, 100, "%", PowerUpManager::Upgrade::CriticalChance,
     &PowerUpManager::IncreaseCriticalChance},
    {"Overcharge", "charge", "special charge per hit", Theme::kSpecial,
     &PowerUpManager::specialAttackIncPerAttackUpgrade, 1, "",
     PowerUpManager::Upgrade::SpecialAttackPerAttack,
     &PowerUpManager::IncreaseSpecialAttackPerAttack},
};

// Once the manager has dealt, numbers the cards from the left and writes their amounts.
class Hand : public Component {
 public:
  Ref<PowerUpManager> manager;
  std::vector<Ref<UiText>> amounts;

  void OnEnable() override {
    int place = 0;
    for (size_t i = 0; i < amounts.size(); ++i) {
      const CardPlan& plan = kCards[i];
      GameObject& card = *manager->powerUpPrefabs[i];
      // Only active cards take a number, so the names have no gaps: if the first and the third are
      // dealt, they become "Card1" and "Card2", and the second is plain "Card".
      card.name = card.IsActive() ? "Card" + std::to_string(++place) : "Card";
      amounts[i]->text = "+" + NumberText(*manager.*plan.amount * plan.factor) + plan.unit;
    }
  }
};

// Needs `hand.manager` to be set already. It appends to the hand's amounts and to the manager's
// prefabs and upgrades once each, which keeps the three lists in step.
void AddCard(Hand& hand, const CardPlan& plan) {
  PowerUpManager& manager = *hand.manager;
  const auto card = Panel(hand.gameObject).Size(290, 400).Hidden();
  const auto art = Well(card).FillWidth(22).Height(176).At(kTop, {0, -74}).With<UiClip>();
  Surface(art, "glow", plan.color.WithAlpha(0.7f)).Size(280, 280);
  Surface(art, "rays", plan.color).Size(330, 330).With<RotateRectTransform>();
  Icon(art, plan.icon, 124).With<Pulse>()->amount = 0.04f;
  Label(card, plan.title, kHeadingText.Sized(42)).FillWidth(24).At(kTop, {0, -20});
  hand.amounts.push_back(Label(card, "", kTitleText.Sized(62).In(plan.color)).At(kTop, {0, -256}));
  Paragraph(card, plan.effect, kSmallText).FillWidth(16).Height(44).At(kBottom, {0, 26});

  Pressable(card, "Card")
      .OnClick(manager, plan.pick)
      .OnClick(Hiding(manager.gameObject))
      .OnClick([] { Audio::Play(AudioClip("sound/ui_reward")); });
  manager.powerUpPrefabs.push_back(card);
  manager.powerUpUpgrades.push_back(plan.upgrade);
}

}  // namespace

PowerUpManager& AddPowerUpCards(const BattleHud& hud) {
  const auto panel = Page(hud.windows, "PowerUps").Hidden().With<PowerUpManager>();
  Cover(panel).With<Entrance>()->fromScale = 1;
  const auto table = Box(panel, "Table");
  table.With<Entrance>()->sound = "sound/ui_open";
  Ribbon(table, "Choose a Power-Up").Width(520).At(kCenter, {0, 250});
  const auto hand = Row(table, 32).At(kCenter, {0, -20}).With<Hand>();
  // Has to come before the loop, because `AddCard` reads the manager through the hand.
  hand->manager = panel;
  for (const CardPlan& plan : kCards) AddCard(*hand, plan);
  return *panel;
}

}  // namespace brumax
