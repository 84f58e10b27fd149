#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "journeys/driver/fighter.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

struct Rate {
  std::string name;
  std::vector<float> frames;
};

// Between 60 and 15 frames a second, in no order; the same in every run.
std::vector<float> Jittered() {
  std::mt19937 random(15);  // NOLINT(bugprone-random-generator-seed): the same in every run
  std::uniform_real_distribution<float> length(1.f / 60, 1.f / 15);
  std::vector<float> frames(97);
  for (float& frame : frames) frame = length(random);
  return frames;
}

void PrintTo(const Rate& rate, std::ostream* out) { *out << rate.name; }

// One frame for each fixed step.
const Rate kFifty{"Fifty", {1.f / 50}};

// Units a second along x, by actor, over a stretch of the game. An actor that turns counts both
// ways.
using Paces = std::map<std::string, float>;

Paces Track(Game& game, float seconds) {
  std::map<std::string, float> travelled, last;
  const double start = game.Clock();
  for (bool first = true; first || game.Clock() - start < seconds; first = false) {
    if (!first) game.Pass(0.1f);
    for (const Sight::Actor& actor : game.Look().actors) {
      if (last.contains(actor.name)) travelled[actor.name] += std::abs(actor.x - last[actor.name]);
      last[actor.name] = actor.x;
    }
  }
  for (auto& [name, distance] : travelled) distance /= float(game.Clock() - start);
  return travelled;
}

// The monster runs from one grunt of each kind, which chase it, or one patrols.
Paces GruntsChasingAt(const Rate& rate) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "SparringGrunts", .frames = rate.frames});
  Fighter fighter(game);
  game.Pass(0.5f);
  fighter.Walk(-1);
  game.Pass(0.5f);
  return Track(game, 3);
}

// The monster wakes the boss, takes a blow, and runs; the boss follows.
Paces BossChasingAt(const std::string& boss, const Rate& rate) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(), .scene = "Sparring" + boss, .frames = rate.frames});
  Fighter fighter(game);
  fighter.Walk(1);
  game.WaitFor("the boss",
               [](const Sight& sight) { return sight.NearestEnemy()->x - sight.Player()->x < 11; });
  fighter.Walk(0);
  game.Pass(3);
  fighter.Walk(-1);
  game.Pass(1.5f);
  return Track(game, 2);
}

void ExpectTheSamePaces(const Paces& paces, const Paces& atFifty) {
  for (const auto& [name, pace] : atFifty) {
    std::cout << fmt::format("{:>16}: {:.3f} units a second, {:.3f} at fifty\n", name,
                             paces.at(name), pace);
    EXPECT_GT(pace, 1) << name << " stood still";
    EXPECT_NEAR(paces.at(name) / pace, 1, 0.02) << name;
  }
}

// 0 before the first.
int WaveShown(const Sight& sight) {
  for (const std::string& text : sight.texts) {
    if (text.starts_with("Wave ")) return std::stoi(text.substr(5));
  }
  return 0;
}

// A whole number of frames at each even rate, so that the player acts at the same moments.
constexpr float kBeat = 0.2f;

// The seconds at which each wave began, from the second on.
std::vector<double> WavesInNinetySecondsAt(const Rate& rate) {
  const TempFolder data;
  Game game({.dataFolder = data.Path(),
             .scene = "Survival",
             .frames = rate.frames,
             .lookSeconds = kBeat});
  Fighter fighter(game);
  fighter.hands.pressSeconds = kBeat;
  std::vector<double> began;
  const auto watch = [&](const Sight& sight) {
    if (WaveShown(sight) > int(began.size()) + 1) began.push_back(game.Clock());
    return game.Clock() >= 90;
  };
  fighter.FightUntil("the end", watch, 91);
  std::cout << fmt::format("{}: waves from the second began at {:.1f}\n", rate.name,
                           fmt::join(began, ", "));
  return began;
}

class FrameRateJourney : public testing::TestWithParam<Rate> {};

TEST_P(FrameRateJourney, TheMonsterAndEveryGruntKeepTheirPace) {
  ExpectTheSamePaces(GruntsChasingAt(GetParam()), GruntsChasingAt(kFifty));
}

TEST_P(FrameRateJourney, BossesKeepTheirPace) {
  for (const std::string boss : {"Zorvath", "HollowMech"}) {
    SCOPED_TRACE(boss);
    ExpectTheSamePaces(BossChasingAt(boss, GetParam()), BossChasingAt(boss, kFifty));
  }
}

TEST_P(FrameRateJourney, TheSameBotReachesTheSameWavesAtTheSameTimesInSurvival) {
  const auto waves = WavesInNinetySecondsAt(GetParam()), atFifty = WavesInNinetySecondsAt(kFifty);
  ASSERT_GE(atFifty.size(), 3);
  EXPECT_NEAR(waves.size(), atFifty.size(), 1);
  for (size_t i = 0; i < std::min(waves.size(), atFifty.size()); ++i) {
    EXPECT_NEAR(waves[i] / atFifty[i], 1, 0.1) << "wave " << i + 2;
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRateJourney,
                         testing::Values(Rate{"Fifteen", {1.f / 15}}, Rate{"Twenty", {1.f / 20}},
                                         Rate{"Thirty", {1.f / 30}}, Rate{"Sixty", {1.f / 60}},
                                         Rate{"Jittered", Jittered()}),
                         [](const auto& rate) { return rate.param.name; });

}  // namespace
}  // namespace brumax
