/*
 * Follows one run's gold and tickets: gains go into the secure store at once, while the gold on
 * the HUD counts up over TransitionDuration.
 */
#include "engine/ui/ui_text.h"
#include "profile/economy/currency_manager.h"
#include "profile/save/secure_store.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

using CurrencyTest = EngineTest;

TEST_F(CurrencyTest, ARunsTakingsAreStoredAtOnceAndCountedUp) {
  SecureStore::SetFloat("TotalGold", 1000);
  SecureStore::SetInt("TotalSpinTicket", 3);
  auto& currency = Spawn<CurrencyManager>([](CurrencyManager& manager) {
    manager.GoldDisplay = Spawn<UiText>();
    manager.gameoverGoldDisplay = Spawn<UiText>();
    manager.SpinTicketCollectedDisplay = Spawn<UiText>();
  });
  Step();
  currency.AddGold(10);
  currency.AddGold(30.5f);
  currency.AddSpinTicket(2);
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 1040.5f);
  EXPECT_EQ(SecureStore::GetInt("TotalSpinTicket"), 5);
  EXPECT_EQ(currency.SpinTicketCollectedDisplay->text, "+2 Spin Ticket");
  // The second gain counts on from the first: halfway from 10 to 40.5 is 25.25, shown as 25.
  Pass(currency.TransitionDuration / 2);
  EXPECT_EQ(currency.GoldDisplay->text, "25");

  // The HUD says what the run has paid, then as later.
  currency.DoubleGold();
  Pass(1);
  EXPECT_EQ(currency.GoldDisplay->text, "81");
  EXPECT_EQ(currency.gameoverGoldDisplay->text, "81");
  EXPECT_EQ(currency.Gold, 81);
  // Doubling adds the run's 40.5 once more, to the run and the stored total alike: 1040.5 becomes
  // 1081.
  EXPECT_EQ(SecureStore::GetFloat("TotalGold"), 1081);
  currency.AddGold(4);
  Pass(currency.TransitionDuration / 2);
  EXPECT_EQ(currency.GoldDisplay->text, "83");
}

}  // namespace
}  // namespace brumax
