/*
 * Deals survival's power-up cards again and again and picks them until a stat reaches its cap,
 * checking that the capped card then drops out of the deal. The helpers build on each other: a
 * pick deals first, and the loop picks until the wanted card is missing. The combat controller is
 * read through a live reference, so its getters show what a picked card has done.
 */
#include "battle/modes/survival/power_up_manager.h"
#include "battle/modes/survival/power_up_offer.h"
#include "content/modes/mode_test.h"
#include "engine/ui/controls/ui_button.h"

namespace brumax {
namespace {

using PowerUpTest = ModeTest;
using Upgrade = PowerUpManager::Upgrade;

// Survival shows three cards, when it can: damage, critical chance up to 70% and special charge per
// hit up to 3.
TEST_F(PowerUpTest, ACardIsDealtOnlyWhileItsStatCanRise) {
  Open("Survival");
  GameObject& panel = *The<PowerUpOffer>().cards;
  const PowerUpManager& cards = *panel.GetComponent<PowerUpManager>();
  const CharacterCombatController& combat = Player().GetCharacterCombatController();
  // Upgrades and card objects are matched by index. Inactive cards were not dealt, so null means
  // that the upgrade is not on offer.
  const auto dealt = [&](Upgrade upgrade) -> UiButton* {
    for (size_t card = 0; card < cards.powerUpPrefabs.size(); ++card) {
      GameObject& object = *cards.powerUpPrefabs[card];
      if (cards.powerUpUpgrades[card] == upgrade && object.IsActive()) {
        return object.GetComponentInChildren<UiButton>();
      }
    }
    return nullptr;
  };
  // Cards are dealt when the panel becomes active, so it is switched off first in case it is still
  // open.
  const auto deal = [&] {
    panel.SetActive(false);
    panel.SetActive(true);
    Step();
    return std::ranges::count_if(cards.powerUpPrefabs, [](auto& card) { return card->IsActive(); });
  };
  const auto pick = [&](Upgrade upgrade) {
    deal();
    UiButton* card = dealt(upgrade);
    if (card) card->OnSubmit();
    return card != nullptr;
  };
  // Returns the stat once its card is no longer dealt. After 20 successful picks it gives -1,
  // which fails both callers' comparisons.
  const auto pickUntilGone = [&](Upgrade upgrade,
                                 float (CharacterCombatController::*stat)() const) {
    for (int picks = 0; picks < 20; ++picks) {
      const float before = (combat.*stat)();
      if (!pick(upgrade)) return (combat.*stat)();
      EXPECT_GT((combat.*stat)(), before) << "a card that raises nothing";
    }
    return -1.0f;
  };

  EXPECT_EQ(deal(), 3);
  EXPECT_NEAR(pickUntilGone(Upgrade::CriticalChance, &CharacterCombatController::CriticalChance),
              0.7f, 1e-4f);
  // Repeated, so that a capped card which came back only in some deals would still be caught.
  for (int shown = 0; shown < 10; ++shown) {
    EXPECT_EQ(deal(), 2);
    EXPECT_TRUE(dealt(Upgrade::Damage) && dealt(Upgrade::SpecialAttackPerAttack));
  }
  EXPECT_NEAR(pickUntilGone(Upgrade::SpecialAttackPerAttack,
                            &CharacterCombatController::SpecialAttackIncPerAttack),
              3, 1e-4f);
  EXPECT_EQ(deal(), 1);
  const float damage = combat.Damage();
  dealt(Upgrade::Damage)->OnSubmit();
  EXPECT_GT(combat.Damage(), damage);
  EXPECT_FALSE(panel.IsActive());
}

}  // namespace
}  // namespace brumax
