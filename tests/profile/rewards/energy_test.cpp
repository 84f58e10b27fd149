#include "engine/storage/culture.h"
#include "profile/rewards/countdown.h"
#include "profile/rewards/energy_handler.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

constexpr double kHour = 3600;

class EnergyTest : public EngineTest {
 protected:
  // As entering the menu does: the old handler dies with its scene, without a save.
  int OpenMenu() {
    engine->Open("First");
    energy = Spawn<EnergyHandler>([this](EnergyHandler& handler) {
      handler.GetCurrentDateTime = [time = now] { return *time; };
      handler.OnEnergyTimerUpdated.Add([this](const std::string& text, float) { timer = text; });
    });
    Step();
    return energy->GetCurrentEnergy();
  }
  void Store(int current, std::string since = "03/09/2024 10:00:00") {
    GameSaver::Save("EnergyData", EnergyHandler::EnergyData{20, since, current}, true);
  }
  void Later(double seconds) { *now = *now + seconds; }

  // Shared, because the handler reads it once more when the engine quits.
  std::shared_ptr<DateTime> now = std::make_shared<DateTime>(*DateTime::Of({2024, 3, 9, 10, 0, 0}));
  Ref<EnergyHandler> energy;
  std::string timer;
};

TEST_F(EnergyTest, TimeAwayIsCreditedOnlyOnce) {
  Store(15);
  Later(2.5 * kHour);
  EXPECT_EQ(OpenMenu(), 17);
  EXPECT_EQ(timer, "01H: 00M : 00S");
  EXPECT_EQ(OpenMenu(), 17);

  Later(kHour);
  Pass(1);
  EXPECT_EQ(energy->GetCurrentEnergy(), 18);
  EXPECT_EQ(OpenMenu(), 18);

  Restart();
  Later(1000 * kHour);
  EXPECT_EQ(OpenMenu(), 20);
  EXPECT_EQ(timer, "Full");
}

TEST_F(EnergyTest, SpendingFromFullStartsTheIntervalAndSpendingAgainKeepsIt) {
  Store(20);
  Later(9 * kHour);
  OpenMenu();
  EXPECT_FALSE(energy->UseEnergy(21));
  EXPECT_TRUE(energy->UseEnergy(5));
  EXPECT_EQ(OpenMenu(), 15);
  Later(kHour - 242);
  energy->UseEnergy(15);
  EXPECT_EQ(OpenMenu(), 0);
  EXPECT_EQ(timer, "04M : 02S");
}

TEST_F(EnergyTest, TheLastPointAndABoughtPackBothShowFull) {
  Store(19);
  OpenMenu();
  Later(kHour);
  Pass(3);
  EXPECT_EQ(timer, "Full");

  energy->UseEnergy(2);
  energy->AddEnergy(10);
  Later(kHour);
  Pass(3);
  EXPECT_EQ(timer, "Full");
  EXPECT_EQ(OpenMenu(), 28);
}

TEST_F(EnergyTest, ABadDateOrAClockSetBackChangesNothing) {
  Store(5, "the other day");
  EXPECT_EQ(OpenMenu(), 5);
  EXPECT_EQ(timer, "01H: 00M : 00S");

  Store(5);
  Later(-48 * kHour);
  EXPECT_EQ(OpenMenu(), 5);
  Restart();
  Later(48 * kHour);
  EXPECT_EQ(OpenMenu(), 5);
}

TEST_F(EnergyTest, TheOlderBalanceIsTakenOverOnce) {
  EXPECT_EQ(OpenMenu(), 20);
  SecureStore::SetInt("currentEnergy", 7);
  EXPECT_EQ(OpenMenu(), 7);
  EXPECT_FALSE(SecureStore::Has("currentEnergy"));
  SecureStore::SetInt("currentEnergy", 20);
  EXPECT_EQ(OpenMenu(), 7);
}

TEST(Countdown, HasFourForms) {
  EXPECT_EQ(CountdownText(26 * kHour), "1D : 02H: 00M : 00S");
  EXPECT_EQ(CountdownText(kHour + 309), "01H: 05M : 09S");
  EXPECT_EQ(CountdownText(60), "01M : 00S");
  EXPECT_EQ(CountdownText(7.9), "07S");
}

}  // namespace
}  // namespace brumax
