/*
 * Plays whole online matches with two games and a room server, and checks that both screens agree.
 * The tests act through Party, whose Until advances the games and refreshes each player's sight
 * before it asks its condition. CoopJourney holds the cooperative match, which runs once over a
 * direct line and once over a slow, lossy one. The other tests cover duels, a killed opponent, a
 * client of another version, a full server and a silent one. In each test the server or proxy is
 * declared before the games, so it outlives them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "journeys/online/lossy_proxy.h"
#include "journeys/online/party.h"
#include "support/room_peer.h"

namespace brumax {
namespace {

using namespace std::chrono_literals;

// An avatar that is not on the screen does not count as down.
bool IsDown(const Sight::Actor* avatar) { return avatar && avatar->health == 0; }

// Reads the number behind a label, 12 from "Minion kills: 12". A counter that is not shown gives
// -1, which differs from a real zero.
int Count(const Player& player, std::string_view counter) {
  const std::string text = player.Text(counter);
  return text.empty() ? -1 : std::stoi(text.substr(counter.size()));
}

class CoopJourney {
 public:
  explicit CoopJourney(Party& party) : party(party) {}

  void Play() {
    // The flags last from match to match, and a step whose flag is already set ends at its first
    // look. A rematch therefore spends its time on what is still missing. After six matches
    // without both, the test fails.
    MeetAndStart();
    // The players never dodge, and no two matches go alike. One that ends too soon is played again.
    for (int matches = 0; !killedBoss || !revived; ++matches) {
      ASSERT_LT(matches, 6) << "boss killed: " << killedBoss << ", revived: " << revived;
      FightTheBoss();
      LetOneFall();
      LoseAndRestart();
    }
    PlayUntil("a kill after the restart", [&] {
      Fight();
      return Count(guest, "Minion kills: ") >= 1;
    });
    // The guest leaves first, so that the host can be seen to play on without the other monster.
    party.Tap(guest, "Quit");
    party.Until("the guest's monster to go", [&] { return !host.Avatar(false); });
    party.Tap(host, "Quit");
    party.UntilBothIn("Lobby");
  }

 private:
  void MeetAndStart() {
    party.GiveNames();
    party.MeetIn("Den");
    party.Tap(guest, "NextMonster");
    party.UntilBothShow("Zorvath");
    host.game.Shot("online_room");
    party.Tap(host, "StartCoop");
    party.SkipIntro();
    EXPECT_EQ(guest.sight.scene, "CO-OP");
    // Each side must show the monster that the other chose, not its own.
    EXPECT_TRUE(host.Avatar(false)->name.starts_with("Zorvath"));
    EXPECT_TRUE(guest.Avatar(false)->name.starts_with("Bramok"));
  }

  void FightTheBoss() {
    PlayUntil("the boss's death", [&] {
      Fight();
      // The flag stays set once the boss has died, even if a later look finds the counter back at
      // zero.
      return killedBoss |= Count(guest, "Boss kills: ") >= 1;
    });
    guest.game.Shot("online_coop");
  }

  // The weaker stands still. The other goes to the far end, and fights only what comes near.
  void LetOneFall() {
    constexpr float kFarEnd = 18, kNear = 8;
    Player& stronger = host.Avatar()->health > guest.Avatar()->health ? host : guest;
    // Heads for the side opposite the other player. With the partner at x = 3 the direction is -1,
    // and x = -18.5 then counts as arrived, since the product is above 18.
    const int away = stronger.Avatar(false)->x > 0 ? -1 : 1;
    bool arrived = false;
    PlayUntil("a revive", [&] {
      const float x = stronger.Avatar()->x;
      arrived |= x * float(away) > kFarEnd;
      Sight near = stronger.sight;
      // The fighter is given a copy of the sight without distant actors, so it does not run back
      // to the enemies around its partner. Its own monster is at distance 0 and stays in.
      std::erase_if(near.actors,
                    [x](const Sight::Actor& actor) { return std::abs(actor.x - x) > kNear; });
      arrived ? stronger.fighter.Act(near) : stronger.fighter.Walk(away);
      return revived;
    });
  }

  void LoseAndRestart() {
    // The condition is never met, so this lasts until "Game Over". Neither player fights, though a
    // revive that is offered is still taken.
    PlayUntil("the end", [] { return false; });
    // The two screens may learn the result at different moments, so the counters are compared
    // within the wait.
    party.Until("the same result on both sides", [&] {
      return host.sight.Button("Restart") && guest.sight.Shows("Waiting for the host") &&
             Count(host, "Minion kills: ") == Count(guest, "Minion kills: ") &&
             Count(host, "Boss kills: ") == Count(guest, "Boss kills: ");
    });
    host.game.Shot("online_game_over");
    EXPECT_GT(Count(guest, "Minion kills: "), 0);
    EXPECT_FALSE(guest.sight.Button("Restart"));

    party.Tap(host, "Restart");
    party.SkipIntro();
    for (const Player* player : {&host, &guest}) {
      EXPECT_EQ(Count(*player, "Minion kills: "), 0);
      // One avatar for each player; more would mean that the last match had left some behind.
      EXPECT_EQ(std::ranges::count(player->sight.actors, "Player", &Sight::Actor::tag), 2);
    }
  }

  // Or until the game is over. Whoever is offered a revive takes it.
  void PlayUntil(const std::string& what, const std::function<bool()>& done) {
    // The revives come first, since each waits for fresh sights, which the checks after them then
    // use. On "Game Over" the step's own condition is not asked any more.
    const auto isOver = [&] {
      Revive(host, guest);
      Revive(guest, host);
      return host.sight.Shows("Game Over") || done();
    };
    party.Until(what, isOver, 180);
    for (Player* player : {&host, &guest}) player->fighter.Walk(0);
  }

  void Fight() {
    for (Player* player : {&host, &guest}) player->fighter.Act(player->sight);
  }

  void Revive(Player& fallen, const Player& partner) {
    // The button may be gone or covered by the time of the tap. That is no failure: the next look
    // tries again.
    if (!fallen.sight.Button("Revive") || !fallen.game.Try("tap Revive")) return;
    party.Until("the revive on both screens",
                [&] { return !IsDown(fallen.Avatar()) && !IsDown(partner.Avatar(false)); });
    revived = true;
  }

  Party& party;
  // These refer to the party's own players, so the reference to the party must be declared, and so
  // initialized, before them.
  Player &host = party.host, &guest = party.guest;
  bool killedBoss = false, revived = false;
};

TEST(OnlineJourney, Coop) {
  const ServerProcess server;
  Party party(server.Port());
  CoopJourney(party).Play();
}

TEST(OnlineJourney, CoopOverASlowLossyLine) {
  const ServerProcess server;
  const LossyProxy line(server.Port(), 150ms, 0.05);
  // The proxy delays by the real clock. At the quick pace 150 ms would be 36 frames, or 0.6 s of
  // play, so the games run in real time here.
  Party party(line.Port(), Pace::RealTime);
  CoopJourney(party).Play();
  // Proves that the match was finished in spite of real losses.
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
        // In a duel the opponent carries the tag of a player, which the fighter would not attack.
        // Until has put the guest's own monster first, so the opponent is at index 1. The change
        // is made to a copy, because Avatar needs the true tags.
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
  // Now the guest owns the room, and the player called host is the visitor.
  party.Tap(guest, "Create");
  party.Type(host, "JoinField", "Again");
  party.Until("the new room", [&] { return host.sight.Shows("Again : 1/2"); });
  host.game.Shot("online_lobby");
  party.Tap(host, "Join");
  party.Tap(guest, "StartDuel");
  party.SkipIntro();
  // The first press opens the question, the second closes it again.
  for (const bool asked : {true, false}) {
    host.game.Press("escape");
    EXPECT_EQ(host.game.Look().Shows("Leave the Match?"), asked);
  }
  guest.game.Kill();
  // From now on the party neither steps nor looks at this game, whose process has ended.
  guest.gone = true;
  party.Until(
      "the server to miss the guest", [&] { return host.sight.Shows("You Won"); }, 240);
  EXPECT_FALSE(host.sight.Button("Restart"));
  party.Tap(host, "Quit");
  party.Until("the lobby", [&] { return host.sight.scene == "Lobby"; });
}

TEST(OnlineJourney, OtherVersionsAreNeverMetAndAFullServerLeadsToTheMenu) {
  // Room for three clients: the host, the guest and the stranger fill it, and the fourth is one
  // too many.
  const ServerProcess server(3);
  Party party(server.Port());
  party.GiveNames();
  party.Type(party.host, "CreateField", "Den");
  party.Tap(party.host, "Create");
  party.Until("the room", [&] { return party.guest.sight.Shows("Den : 1/2"); });

  RoomPeer stranger;
  const auto until = [&](const std::string& what, const std::function<bool()>& done) {
    // The stranger is a bare client without a game, so it must be polled at each look to receive
    // its answers.
    party.Until(what, [&] {
      stranger.client.Poll();
      return done();
    });
  };
  stranger.client.Connect({"127.0.0.1", server.Port()}, "an older version");
  until("the stranger", [&] { return stranger.client.IsConnected(); });
  stranger.client.JoinLobby();
  stranger.client.JoinRoom("Den");
  until("its answers", [&] { return stranger.roomList && stranger.refusal; });
  // The room is there with a free place, yet the stranger neither sees it nor can join it by name.
  EXPECT_TRUE(stranger.roomList->empty());
  EXPECT_EQ(stranger.refusal, JoinRefusal::NoSuchRoom);

  Player fourth(server.Port());
  until("the fourth to be sent back", [&] {
    // This game is not one of the party's, so it is stepped here, by as many frames as the others
    // advance between looks.
    fourth.game.Step(6);
    return fourth.game.Look().scene == "MainMenu";
  });
}

TEST(OnlineJourney, ASilentServerLeavesTheWayOutOpen) {
  // A proxy that loses everything: the client's messages arrive nowhere and no reply comes back.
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
