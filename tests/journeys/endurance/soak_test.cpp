// Purposeful play mixed with random keys and taps, so that pauses, restarts and quits land in the
// middle of fades, slow motion, cutscenes and advertisements. BRUMAX_SOAK_MINUTES lengthens it.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/random.h"
#include "journeys/driver/fighter.h"
#include "journeys/driver/profile.h"
#include "journeys/online/party.h"
#include "profile/roster/character_so.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace brumax {
namespace {

constexpr std::array kKeys{"a", "d", "space", "q", "e", "escape", "downArrow", "start"};

// Fractions work too, as in 0.5; text that is no number makes stof throw.
float Minutes() {
  const char* minutes = std::getenv("BRUMAX_SOAK_MINUTES");
  return minutes ? std::stof(minutes) : 2;
}

// Picks at each decision between fighting, fiddling and, in the main menu, setting out for a mode.
// All its choices are drawn from the seed, and the length of play is measured in frames it
// stepped, not by the clock on the wall.
class RestlessPlayer {
 public:
  RestlessPlayer(Game& game, uint64_t seed) : game(game), fighter(game), random(seed) {}

  void Play(
      float minutes, const std::function<void()>& everyDecision = [] {}) {
    // 3600 frames are a minute at 60 a second, so two minutes end after 7200. The limit is checked
    // between decisions, so the last one may run past it.
    while (float(frames) < minutes * 3600) {
      everyDecision();
      // One roll serves both tests: in the main menu, below 0.3 sets out, from there to 0.55
      // fights and the rest fiddles; elsewhere everything below 0.55 fights. A fight without a
      // player on the scene steps no frame, and the loop simply rolls again.
      const float mood = random.Value();
      if (Look().scene == "MainMenu" && mood < 0.3f) {
        SetOut();
      } else if (mood < 0.55f) {
        Fight(random.Range(5, 400));
      } else {
        for (int left = random.Range(1, 12); left > 0; --left) Fiddle();
      }
    }
  }

  std::set<std::string> visited;

 private:
  // The class looks only through here, so that visited misses no scene it has seen.
  Sight Look() {
    Sight sight = game.Look();
    visited.insert(sight.scene);
    return sight;
  }
  void Step(int count) {
    game.Step(count);
    frames += count;
  }
  // The result refers into the list, which must not be empty and must outlive the use of it.
  template <typename List>
  const auto& Any(const List& list) {
    return list[random.Range(0, int(list.size()))];
  }

  void Fight(int decisions) {
    for (Sight sight = Look(); decisions-- > 0 && sight.Player(); sight = Look()) {
      // Stops at the player's death, or when time stands still and the fighter can't dismiss what
      // stopped it.
      if (sight.Player()->health == 0 || (sight.timeScale == 0 && !fighter.Dismiss(sight))) break;
      fighter.Act(sight);
      // Six frames to a decision, so the longest fights, near 400 decisions, last about 40 seconds
      // at 60 frames a second.
      Step(6);
    }
    // Lets go of the direction, which would otherwise stay held through the taps and keys that
    // follow.
    fighter.Walk(0);
  }

  void Fiddle() {
    const Sight sight = Look();
    const bool inMenu = sight.scene == "MainMenu";
    // With no button in reach a key is the only choice. In the main menu a tap is preferred, and
    // elsewhere it's even odds.
    if (sight.buttons.empty() || (!inMenu && random.Value() < 0.5f)) {
      const char* key = Any(kKeys);
      game.Key(key, true);
      Step(random.Range(1, 20));
      game.Key(key, false);
    } else if (const std::string& name = Any(sight.buttons).name; !(inMenu && name == "Quit")) {
      // The button may have gone since the look, so a tap that fails is let pass. Quit is left out
      // in the main menu only; in a battle it's fair game.
      game.Try("tap " + name);
    }
    // Steps even when nothing was tapped, so each fiddle brings the end of play nearer.
    Step(random.Range(1, 40));
  }

  // Left to chance, the menu's many screens would seldom be left.
  void SetOut() {
    const std::string mode = Any(std::array{"Survival", "Arcade", "Story", "Arena", "Online"});
    // Each failed try closes one screen and waits 20 frames before the next, so up to six layers
    // can lie over the mode's button.
    for (int left = 6; left > 0 && !game.Try("tap " + mode); --left) {
      game.Try("tap Close");
      Step(20);
    }
    // Modes differ in what they ask next; a name that isn't on the screen just fails its tap.
    for (const char* next : {"Stage1", "Chapter 1 - 1", "Start"}) {
      Step(30);
      game.Try(std::string("tap ") + next);
    }
    Step(180);
  }

  Game& game;
  Fighter fighter;
  RandomStream random;
  int frames = 0;
};

class Soak : public testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(Soak, NothingBreaks) {
  const auto [monster, scene] = GetParam();
  const TempFolder data;
  // The parameter is an index into the roster, and serves as the seed of the player too.
  PrepareMonster(data.Path(), ReadRoster().at(monster)->ID, 5);
  // Declared before the game, so it's destroyed after it and the rooms last as long as the game
  // does.
  const ServerProcess server;
  Game game({data.Path(),
             scene,
             uint64_t(monster),
             {"--rooms", fmt::format("127.0.0.1:{}", server.Port())}});
  RestlessPlayer player(game, monster);
  player.Play(Minutes());
  fmt::print("visited {}\n", fmt::join(player.visited, ", "));
}

INSTANTIATE_TEST_SUITE_P(Endurance, Soak,
                         testing::Values(std::tuple(0, "Intro"), std::tuple(1, "Survival"),
                                         std::tuple(2, "Arcade"), std::tuple(3, "Story"),
                                         std::tuple(4, "Survival"), std::tuple(5, "Arena"),
                                         std::tuple(6, "Lobby"), std::tuple(7, "Survival")));

// With the web answering as it does for most players, a session logs no warning, and every line
// says what happened.
TEST(QuietSoak, ASessionLogsNoWarningAndNoBareWord) {
  const TempFolder data;
  PrepareMonster(data.Path(), "Bramok", 5);
  LoopbackServer web;
  web.Answer("/api/Time/current/zone?timeZone=UTC",
             R"({"year":2026,"month":3,"day":9,"hour":12,"minute":0,"seconds":0})");
  web.Answer("/", "hello");
  const ServerProcess rooms;
  Game game({data.Path(),
             "Intro",
             7,
             {"--web", web.Url(), "--rooms", fmt::format("127.0.0.1:{}", rooms.Port())}});
  std::vector<std::string> lines;
  // Runs before every decision, and once more after play for the lines of the last one.
  const auto read = [&] {
    const auto answer = nlohmann::json::parse(game.Do("log"));
    for (const auto& line : answer["lines"]) lines.push_back(line.get<std::string>());
  };
  RestlessPlayer player(game, 7);
  player.Play(Minutes(), read);
  read();
  const auto says = [](const std::string& line) {
    // Looks only at what follows the first ": ", so "info: saved" fails and "info: saved the
    // profile" passes.
    const std::string_view text = std::string_view(line).substr(line.find(": ") + 2);
    return text.find(' ') != text.npos;
  };
  EXPECT_THAT(lines, testing::Each(testing::Not(testing::StartsWith("warning"))));
  EXPECT_THAT(lines, testing::Each(testing::Truly(says)));
  fmt::print("visited {}; {} lines\n", fmt::join(player.visited, ", "), lines.size());
}

// Match after match, each left at a random moment by one player or the other.
TEST(OnlineSoak, NothingBreaks) {
  const ServerProcess server;
  Party party(server.Port());
  RandomStream random;
  const auto inLobby = [](const Player& player) { return player.sight.Button("CreateField"); };
  // One look in a hundred taps a random button, which may leave the match early; in the others the
  // player fights if it has an avatar. The lobby is left to the steps of the party below.
  const auto fiddle = [&random](Player& player) {
    const auto& buttons = player.sight.buttons;
    if (player.sight.scene == "Lobby" || buttons.empty()) return;
    if (random.Value() < 0.01f) {
      player.game.Try("tap " + buttons[random.Range(0, int(buttons.size()))].name);
    } else if (player.Avatar()) {
      player.fighter.Act(player.sight);
      if (random.Value() < 0.05f) player.fighter.hands.Press(Hands::Action::Jump);
    }
  };
  party.GiveNames();
  int matches = 0;
  // Looks are counted across matches, 1200 for two minutes, but checked only between them, so a
  // match under way is always finished.
  for (int looks = 0; float(looks) < Minutes() * 600; ++matches) {
    party.MeetIn(fmt::format("Den {}", matches));
    party.Tap(party.host, matches % 2 ? "StartDuel" : "StartCoop");
    party.UntilBothIn(matches % 2 ? "1V1" : "CO-OP");
    const int end = looks + random.Range(5, 600);
    party.Until(
        "the end of the match",
        [&] {
          fiddle(party.host);
          fiddle(party.guest);
          // The condition itself plays and counts, once each time it's asked; a match that starts
          // at look 100 with a draw of 50 ends at 150.
          return ++looks >= end;
        },
        120);
    party.Until("both to be back in the lobby", [&] {
      // Repeated until both are back, since either may have left already or have a screen to close
      // before Quit can be reached.
      for (Player* player : {&party.host, &party.guest}) {
        player->fighter.Walk(0);
        if (!player->game.Try("tap Quit")) player->game.Try("tap Close");
      }
      return inLobby(party.host) && inLobby(party.guest);
    });
  }
  fmt::print("played {} matches\n", matches);
}

}  // namespace
}  // namespace brumax
