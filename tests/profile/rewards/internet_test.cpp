/*
 * Runs the internet clock, the connection checks and the timed rewards and events against a local
 * server whose answers the tests set. Two kinds of time pass here: Await gives the network real
 * time in frames of zero length, while Pass moves the game's own time, so a timeout or a retry
 * comes when a test lets it. Start makes the InternetManager with its two notices, and the tests
 * read those, the log and the list of requests. The last two tests give a TimedEvent a clock of
 * their own and need no answer from the server.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/app.h"
#include "engine/storage/culture.h"
#include "engine/web/web_client.h"
#include "profile/rewards/clock/check_internet.h"
#include "profile/rewards/clock/internet_manager.h"
#include "profile/rewards/clock/timed_event.h"
#include "profile/rewards/clock/timed_reward.h"
#include "profile/rewards/clock/timed_reward_handler.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace brumax {
namespace {

using testing::ElementsAre;

const std::string kFirst = "/api/Time/current/zone?timeZone=UTC";
const std::string kSecond = "/api/timezone/Etc/UTC";
const std::string kThird = "/api/ip";
const std::string kProbe = "/cdn-cgi/trace";
// Two seconds before midnight, so that counting on has to carry into the next day.
const std::string kFields = R"({"year":2024,"month":3,"day":9,"hour":23,"minute":59,"seconds":58})";
// Two hours ahead of UTC, so this is 23:00:00 on the day before.
const std::string kOffset = R"({"datetime":"2024-03-10T01:00:00.5+02:00"})";

class InternetTest : public EngineTest {
 protected:
  InternetTest() {
    config.services.web = MakeCurlWebClient(server.Url());
    Restart();
  }

  InternetManager& Start() {
    InternetManager& internet = Spawn<InternetManager>();
    reconnecting = GameObject::Create("Reconnecting");
    error = GameObject::Create("Error");
    internet.UseNotices(*reconnecting, *error);
    return internet;
  }
  // Gives the network real time while none of the game's passes.
  bool Await(const std::function<bool()>& done) {
    // At least eight seconds of real time before giving up; the frames have no length, so no
    // timeout of the game runs out meanwhile.
    for (int tries = 0; tries < 8000 && !done(); ++tries) {
      usleep(1000);
      engine->Frame(0);
    }
    return done();
  }
  bool AwaitRequests(size_t count) {
    return Await([&] { return server.Requests().size() >= count; });
  }
  bool AwaitTime() {
    return Await([] { return InternetManager::Instance()->IsInternetTimeLoaded(); });
  }
  bool AwaitError() {
    return Await([&] { return error->IsActive(); });
  }

  LoopbackServer server;
  Ref<GameObject> reconnecting, error;
};

TEST_F(InternetTest, TheClockCountsOnFromTheFirstAnswer) {
  server.Answer(kFirst, kFields);
  InternetManager& internet = Start();
  Pass(0.1f);
  ASSERT_TRUE(AwaitTime());
  // A stopped game must not stop the clock: 23:59:58 and 5.2 seconds give 00:00:03.
  Time::SetScale(0);
  Pass(5.2f);
  EXPECT_EQ(internet.GetCurrentDateTime().SortableText(), "2024-03-10 00:00:03");
  EXPECT_THAT(server.Requests(), ElementsAre(kFirst));
}

TEST_F(InternetTest, AServiceThatHangsIsGivenUpAfterTenSeconds) {
  server.Answer(kFirst, "", LoopbackServer::kHang);
  server.Answer(kSecond, kOffset);
  InternetManager& internet = Start();
  // The request has to be out first, or the ten seconds wouldn't be counted from its start.
  ASSERT_TRUE(AwaitRequests(1));
  Pass(9.9f);
  EXPECT_FALSE(WasLogged("Time API failed"));
  Pass(0.1f);
  EXPECT_TRUE(WasLogged("Time API failed"));
  ASSERT_TRUE(AwaitTime());
  EXPECT_EQ(internet.GetStartTime().SortableText(), "2024-03-09 23:00:00");
}

TEST_F(InternetTest, BadAnswersFailInOrderAndAreTriedAgainAfterFiveSeconds) {
  server.Answer(kFirst, R"({"year":2024,"month":13,"day":9})");
  // JSON allows trailing spaces, so it is the length alone that fails this answer.
  server.Answer(kSecond, kOffset + std::string(3'000'000, ' '));
  server.Answer(kThird, "<html>");
  Start();
  ASSERT_TRUE(AwaitError());
  EXPECT_TRUE(WasLogged("Time parse exception: ") && WasLogged("Answer too long"));

  // The first body is good now but its status is 500, and the second is still too long, so the
  // retry goes through all three again: six requests in all.
  server.Answer(kFirst, kFields, 500);
  server.Answer(kThird, kOffset);
  Pass(4.9f);
  EXPECT_THAT(server.Requests(), ElementsAre(kFirst, kSecond, kThird));
  Pass(0.1f);
  ASSERT_TRUE(AwaitTime());
  EXPECT_EQ(server.Requests().size(), 6u);
  EXPECT_FALSE(error->IsActive());
}

TEST_F(InternetTest, RetryingAndComingBackFromTheBackgroundProbe) {
  InternetManager& internet = Start();
  ASSERT_TRUE(AwaitError());
  server.Answer(kProbe, "ok");
  server.Answer(kFirst, kFields);
  internet.ReConnect();
  EXPECT_TRUE(reconnecting->IsActive());
  ASSERT_TRUE(AwaitTime());
  EXPECT_FALSE(reconnecting->IsActive() || error->IsActive());

  server.Answer(kProbe, "", LoopbackServer::kHang);
  App::SetPaused(true);
  App::SetPaused(false);
  // The probe gets five seconds, not the ten of a time service.
  Pass(4.9f);
  EXPECT_TRUE(reconnecting->IsActive());
  Pass(0.1f);
  EXPECT_TRUE(error->IsActive());
  EXPECT_FALSE(internet.IsInternetConnected());
}

TEST_F(InternetTest, TheCheckCallsBackOnceAndOnlyOnSuccess) {
  CheckInternet& check = Spawn<CheckInternet>();
  int calls = 0;
  check.IsConnetedToInternet([&] { ++calls; });
  ASSERT_TRUE(Await([&] { return WasLogged("False"); }));
  server.Answer("/", "hello");
  // Two checks at once still bring one call, and the failed check's callback doesn't come late;
  // the thirty frames below leave room for a stray one.
  check.IsConnetedToInternet([&] { ++calls; });
  check.IsConnetedToInternet([&] { ++calls; });
  ASSERT_TRUE(Await([&] { return WasLogged("True"); }));
  Step(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(InternetTest, ATimedRewardWaitsForInternetTimeAndThenForItsInterval) {
  InternetManager& internet = Start();
  TimedReward reward;
  std::string claimed, countdown;
  reward.RewardPlayer.Add([&](const std::string& date) { claimed = date; });
  reward.OnTimerUpdated.Add([&](const std::string& text) { countdown = text; });
  reward.Init(internet, "", TimeType::Seconds, 20, 1);
  ASSERT_TRUE(AwaitError());
  // Without internet time the claim is refused: the reward isn't ready and no date is handed out.
  reward.ClaimTimedReward();
  EXPECT_FALSE(reward.IsRewardReady() || !claimed.empty());

  server.Answer(kFirst, kFields);
  Pass(5);
  ASSERT_TRUE(AwaitTime());
  Pass(1.1f);
  ASSERT_TRUE(reward.IsRewardReady());
  reward.ClaimTimedReward();
  EXPECT_EQ(countdown, "19S");
  Pass(19.5f);
  EXPECT_FALSE(reward.IsRewardReady());
  Pass(1);
  EXPECT_TRUE(reward.IsRewardReady());

  TimedRewardHandler saved, loaded;
  // Both handlers use one key, so what loaded reports has come through storage: 3 less 1, and the
  // claim's date.
  saved.key = loaded.key = "Chest";
  saved.rewardCount = 3;
  saved.ResetRewardCount(claimed);
  saved.ReduceRewardCount();
  loaded.LoadData();
  EXPECT_EQ(loaded.GetRewardCount(), 2);
  EXPECT_EQ(loaded.GetLastRewardTime(), claimed);
}

TEST_F(InternetTest, ATimedEventCountsDownOnItsOwnClock) {
  DateTime now = *DateTime::Of({2024, 3, 10, 3, 58, 30});
  TimedEvent event;
  std::string countdown;
  int readyCalls = 0;
  event.GetCurrentDateTime = [&] { return now; };
  event.IsInternetTimeLoaded = [] { return true; };
  event.OnTimerUpdated.Add([&](const std::string& text, float) { countdown = text; });
  event.OnEventReady.Add([&] { ++readyCalls; });
  // Eight o'clock and 20 hours give 04:00 on 10 March, 90 seconds from now.
  event.Init(Spawn<CheckInternet>(), "03/09/2024 08:00:00", TimeType::Hours, 20, 1);
  EXPECT_EQ(countdown, "01M : 30S");
  now = now + 90;
  // Exactly the due time counts as ready, and three more seconds of frames must not announce it
  // again.
  Pass(3);
  EXPECT_EQ(readyCalls, 1);
  event.TriggerEvent();
  EXPECT_EQ(countdown, "20H: 00M : 00S");
  EXPECT_FALSE(event.IsRewardReady());
}

// An owner may hand back a text written in another language, or a time that the clock has not
// reached: 3 September, or 9 March read the other way round, and the last day of the year.
TEST_F(InternetTest, ATimedEventReadsEitherOrderOfDayAndMonthAndNeverWaitsBeyondItsInterval) {
  const DateTime now = *DateTime::Of({2024, 3, 10, 3, 58, 30});
  const Culture british{'.', '/', Culture::DateOrder::DayMonthYear};
  const std::tuple<Culture, const char*, const char*> cases[] = {
      {british, "03/09/2024 08:00:00", "01M : 30S"},
      {Culture(), "09/03/2024 08:00:00", "01M : 30S"},
      {Culture(), "12/31/2024 08:00:00", "20H: 00M : 00S"},
  };
  // The first two texts read as 3 September, which is after now, so the swapped order, 9 March, is
  // taken. There is no month 31, so the third can't be swapped and waits the full 20 hours.
  for (const auto& [culture, last, expected] : cases) {
    Culture::Current() = culture;
    TimedEvent event;
    std::string countdown;
    event.GetCurrentDateTime = [&] { return now; };
    event.IsInternetTimeLoaded = [] { return true; };
    event.OnTimerUpdated.Add([&](const std::string& text, float) { countdown = text; });
    event.Init(Spawn<CheckInternet>(), last, TimeType::Hours, 20, 1);
    EXPECT_EQ(countdown, expected) << last;
  }
}

}  // namespace
}  // namespace brumax
