#include "engine/core/wall_clock.h"
#include "engine/storage/culture.h"
#include "profile/rewards/countdown.h"
#include "profile/rewards/energy_handler.h"
#include "profile/save/game_saver.h"
#include "profile/save/secure_store.h"
#include "support/device_settings.h"
#include "support/engine_test.h"

namespace brumax {
namespace {

constexpr double kHour = 3600;

class EnergyTest : public EngineTest {
 protected:
  // The handler keeps the device's clock, as in the game.
  EnergyTest() {
    WallClock::Use([time = now] {
      const std::chrono::duration<double> sinceEpoch(*time - DateTime());
      return WallClock::TimePoint(
          std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch));
    });
  }

  // As entering the menu does: the old handler dies with its scene, without a save.
  int OpenMenu() {
    engine->Open("First");
    energy = Spawn<EnergyHandler>([this](EnergyHandler& handler) {
      handler.OnEnergyTimerUpdated.Add([this](const std::string& text, float) { timer = text; });
    });
    Step();
    return energy->GetCurrentEnergy();
  }
  void Store(int current, std::string since = "03/09/2024 10:00:00") {
    GameSaver::Save("EnergyData", EnergyHandler::EnergyData{20, since, current}, true);
  }
  void Later(double seconds) { *now = *now + seconds; }

  DeviceSettings device;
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

TEST_F(EnergyTest, ABadDateChangesNothingAndOneAfterNowRestartsTheInterval) {
  Store(5, "the other day");
  EXPECT_EQ(OpenMenu(), 5);
  EXPECT_EQ(timer, "01H: 00M : 00S");

  // A clock set back two days: the wait starts again from the clock's now, and stays so stored.
  Store(5);
  Later(-48 * kHour);
  EXPECT_EQ(OpenMenu(), 5);
  EXPECT_EQ(timer, "01H: 00M : 00S");
  Later(kHour);
  EXPECT_EQ(OpenMenu(), 6);
  // And so while the menu is open.
  Later(-48 * kHour);
  Pass(1);
  EXPECT_EQ(timer, "01H: 00M : 00S");
  Later(kHour);
  Pass(1);
  EXPECT_EQ(energy->GetCurrentEnergy(), 7);

  // An older version's text after now in either order of day and month.
  Store(5, "12/11/2024 10:00:00");
  EXPECT_EQ(OpenMenu(), 5);
  Later(kHour);
  EXPECT_EQ(OpenMenu(), 6);
}

// Eight points left at 10:00 on 9 March, and the device moved or set to another language before
// the next start. Day and month swapped, 9 March reads as 3 September.
TEST_F(EnergyTest, AChangeOfZoneOrLanguageBetweenStartsGainsAndCostsNothing) {
  const Culture american, german{',', '.', Culture::DateOrder::DayMonthYear},
      british{'.', '/', Culture::DateOrder::DayMonthYear};
  struct Trip {
    const char *from, *to;
    Culture before, after;
    double away;
    int energy;
  };
  const Trip trips[] = {
      {"UTC0", "UTC0", american, american, 2.5 * kHour, 10},
      // A day east, a minute away: the local clock jumps 24 hours.
      {"HST10", "LINT-14", american, american, 60, 8},
      // A day west, three hours away: the local clock is 21 hours behind the stored one.
      {"LINT-14", "HST10", american, american, 3 * kHour, 11},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "EST5EDT,M3.2.0,M11.1.0", german, american, 5 * kHour, 13},
      {"UTC0", "UTC0", american, british, 2 * kHour, 10},
      {"UTC0", "UTC0", british, american, 2 * kHour, 10},
      {"NPT-5:45", "UTC0", american, german, 3 * kHour, 11},
  };
  for (const Trip& trip : trips) {
    const DateTime start = *now;
    device.MoveTo(trip.from);
    Culture::Current() = trip.before;
    Store(20);
    OpenMenu();
    energy->UseEnergy(12);
    device.MoveTo(trip.to);
    Culture::Current() = trip.after;
    Later(trip.away);
    EXPECT_EQ(OpenMenu(), trip.energy) << trip.from << " to " << trip.to;
    *now = start;
  }
}

// The files of older versions hold only the local text.
TEST_F(EnergyTest, AnOlderVersionsDateReadsInTheOrderThatIsNotAfterNow) {
  const Culture british{'.', '/', Culture::DateOrder::DayMonthYear};
  Later(2.5 * kHour);
  Store(15, "09/03/2024 10:00:00");
  EXPECT_EQ(OpenMenu(), 17);
  Culture::Current() = british;
  Store(15, "03/09/2024 10:00:00");
  EXPECT_EQ(OpenMenu(), 17);
  // In the zone of the new start, as older versions read it.
  device.MoveTo("JST-9");
  Store(15, "03/09/2024 19:00:00");
  EXPECT_EQ(OpenMenu(), 17);
}

TEST_F(EnergyTest, TheDeviceLanguageDecidesTheStoredText) {
  if (!device.Speak("en_GB.UTF-8")) GTEST_SKIP() << "the locale en_GB.UTF-8 isn't installed";
  Restart();
  Store(20);
  OpenMenu();
  energy->UseEnergy(12);
  EXPECT_EQ(GameSaver::Load<EnergyHandler::EnergyData>("EnergyData", true)->lastEnergyTime,
            "09/03/2024 10:00:00");
  device.Speak("C");
  Restart();
  Later(kHour);
  EXPECT_EQ(OpenMenu(), 9);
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
