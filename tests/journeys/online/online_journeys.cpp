#include <gtest/gtest.h>

#include <algorithm>

#include "journeys/online/lossy_proxy.h"
#include "journeys/online/party.h"
#include "support/room_peer.h"

namespace brumax {
namespace {

using namespace std::chrono_literals;

bool IsDown(const Sight::Actor* avatar) { return avatar && avatar->health == 0; }

int Count(const Player& player, std::string_view counter) {
  const std::string text = player.Text(counter);
  return text.empty() ? -1 : std::stoi(text.substr(counter.size()));
}

void PlayCoop(Party& party) {
  Player &host = party.host, &guest = party.guest;
  bool revived = false;
  const auto reviveTheFallen = [&] {
    for (Player* fallen : {&host, &guest}) {
      if (!fallen->sight.Button("Revive")) continue;
      const Player& partner = fallen == &host ? guest : host;
      fallen->game.Shot("online_revive");
      party.Tap(*fallen, "Revive");
      party.Until("the revive on both screens",
                  [&] { return !IsDown(fallen->Avatar()) && !IsDown(partner.Avatar(false)); });
      revived = true;
    }
  };
  const auto fightUntil = [&](const std::string& what, const std::function<bool()>& done) {
    party.Until(
        what,
        [&] {
          for (Player* player : {&host, &guest}) player->fighter.Act(player->sight);
          reviveTheFallen();
          return done();
        },
        180);
    for (Player* player : {&host, &guest}) player->fighter.Walk(0);
  };

  party.GiveNames();
  party.MeetIn("Den");
  party.Tap(guest, "NextMonster");
  party.UntilBothShow("Zorvath");
  host.game.Shot("online_room");
  party.Tap(host, "StartCoop");
  party.UntilBothIn("CO-OP");
  party.SkipIntro();
  EXPECT_TRUE(host.Avatar(false)->name.starts_with("Zorvath"));
  EXPECT_TRUE(guest.Avatar(false)->name.starts_with("Bramok"));

  fightUntil("three kills", [&] { return Count(guest, "Minion kills: ") >= 3; });
  host.game.Shot("online_coop");
  fightUntil("a wounded boss", [&] {
    return std::ranges::any_of(guest.sight.actors, [](const Sight::Actor& actor) {
      return actor.maxHealth > 500 && actor.health < actor.maxHealth / 2;
    });
  });
  guest.game.Shot("online_boss");
  fightUntil("the boss's death", [&] { return Count(guest, "Boss kills: ") >= 1; });

  // The weaker stands until it falls. The other runs to and fro, so that it outlives it.
  Player& runner = host.Avatar()->health > guest.Avatar()->health ? host : guest;
  runner.fighter.Walk(1);
  party.Until(
      "a revive",
      [&] {
        if (std::abs(runner.Avatar()->x) > 18) runner.fighter.Walk(runner.Avatar()->x > 0 ? -1 : 1);
        reviveTheFallen();
        return revived;
      },
      240);
  runner.fighter.Walk(0);
  party.Until(
      "the end",
      [&] { return host.sight.Button("Restart") && guest.sight.Shows("Waiting for the host"); },
      240);
  party.Until("the same counters", [&] {
    return Count(host, "Minion kills: ") == Count(guest, "Minion kills: ") &&
           Count(host, "Boss kills: ") == Count(guest, "Boss kills: ");
  });
  host.game.Shot("online_game_over");
  EXPECT_FALSE(guest.sight.Button("Restart"));

  party.Tap(host, "Restart");
  party.SkipIntro();
  for (const Player* player : {&host, &guest}) {
    EXPECT_EQ(Count(*player, "Minion kills: "), 0);
    EXPECT_EQ(std::ranges::count(player->sight.actors, "Player", &Sight::Actor::tag), 2);
  }
  fightUntil("a kill after the restart", [&] { return Count(guest, "Minion kills: ") >= 1; });

  party.Tap(guest, "Quit");
  party.Until("the guest's monster to go", [&] { return !host.Avatar(false); });
  party.Tap(host, "Quit");
  party.UntilBothIn("Lobby");
}

TEST(OnlineJourney, Coop) {
  const ServerProcess server;
  Party party(server.Port());
  PlayCoop(party);
}

TEST(OnlineJourney, CoopOverASlowLossyLine) {
  const ServerProcess server;
  const LossyProxy line(server.Port(), 150ms, 0.05);
  Party party(line.Port(), Pace::RealTime);
  PlayCoop(party);
  EXPECT_GT(line.Lost(), 100);
}

TEST(OnlineJourney, ADuelAndThenAnotherWhoseOpponentIsKilled) {
  const ServerProcess server;
  Party party(server.Port());
  Player &host = party.host, &guest = party.guest;
  party.GiveNames();
  party.MeetIn("Pit");
  party.Tap(host, "PreviousMonster");
  party.Tap(host, "StartDuel");
  party.SkipIntro();

  party.Until(
      "the guest to beat a host who only stands",
      [&] {
        Sight duel = guest.sight;
        duel.actors.at(1).tag = "Enemy";
        guest.fighter.Act(duel);
        return IsDown(host.Avatar());
      },
      120);
  guest.fighter.Walk(0);
  guest.game.Shot("online_duel");
  party.Until("the result",
              [&] { return host.sight.Shows("You Lost") && guest.sight.Shows("You Won"); });
  EXPECT_TRUE(IsDown(guest.Avatar(false)));
  guest.game.Shot("online_duel_won");
  party.Tap(guest, "QuitAll");
  party.UntilBothIn("Lobby");

  // The other way round, and by name.
  party.Type(guest, "CreateField", "Again");
  party.Tap(guest, "Create");
  party.Type(host, "JoinField", "Again");
  party.Until("the new room", [&] { return host.sight.Shows("Again : 1/2"); });
  host.game.Shot("online_lobby");
  party.Tap(host, "Join");
  party.Tap(guest, "StartDuel");
  party.SkipIntro();
  guest.game.Kill();
  guest.gone = true;
  party.Until(
      "the server to miss the guest", [&] { return host.sight.Shows("You Won"); }, 240);
  EXPECT_FALSE(host.sight.Button("Restart"));
  party.Tap(host, "Quit");
  party.Until("the lobby", [&] { return host.sight.scene == "Lobby"; });
}

TEST(OnlineJourney, OtherVersionsAreNeverMetAndAFullServerLeadsToTheMenu) {
  const ServerProcess server(3);
  RoomPeer stranger;
  const auto await = [&](const std::function<bool()>& done) {
    ASSERT_TRUE(StepUntil([&] { stranger.client.Poll(); }, done));
  };
  Party party(server.Port());
  party.GiveNames();
  stranger.client.Connect({"127.0.0.1", server.Port()}, "an older version");
  await([&] { return stranger.client.IsConnected(); });
  stranger.client.CreateRoom("Den", {});
  await([&] { return stranger.client.CurrentRoom(); });

  // The name is free in this version, and the guest's list has no other room.
  party.MeetIn("Den");
  stranger.client.Poll();
  EXPECT_EQ(stranger.client.PlayerCount(), 1);

  Player fourth(server.Port());
  ASSERT_TRUE(StepUntil([&] { stranger.client.Poll(), fourth.game.Step(1); },
                        [&] {
                          party.host.game.Step(1);
                          party.guest.game.Step(1);
                          return fourth.game.Look().scene == "MainMenu";
                        }));
}

TEST(OnlineJourney, ASilentServerLeavesTheWayOutOpen) {
  const LossyProxy silence(0, 0ms, 1);
  Player player(silence.Port());
  player.game.Pass(3);
  EXPECT_TRUE(player.game.Look().Shows("Connecting..."));
  player.game.Shot("online_connecting");
  player.game.Tap("Exit");
  player.game.WaitForScene("MainMenu");
}

}  // namespace
}  // namespace brumax
