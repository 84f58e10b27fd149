// The real client against a peer that breaks the rules on purpose, as far as the server lets it.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "multiplayer/actors/attacks/mp_bramok_special.h"
#include "multiplayer/actors/avatar/mp_player.h"
#include "multiplayer/lobby_test.h"
#include "multiplayer/match/mp_game_mode.h"
#include "multiplayer/net/player_network_util.h"

namespace brumax {
namespace {

using Util = PlayerNetworkUtil;

// What this thread has spent, whatever else the machine is doing.
double CpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) + double(time.tv_nsec) * 1e-9;
}

class HostilePeerTest : public LobbyTest {
 protected:
  // The processor time of that many frames of the engine, with the server and the peer keeping up.
  double CostOfFrames(int frames) {
    double cost = 0;
    for (; frames > 0; --frames) {
      peer.client.Poll();
      peer.client.Flush();
      server->Poll();
      const double start = CpuSeconds();
      Step();
      cost += CpuSeconds() - start;
      server->Poll();
    }
    return cost;
  }
};

TEST_F(HostilePeerTest, AHostWaitingInItsRoomKeepsItsPaceWhileAPeerJoinsAndLeavesOverAndOver) {
  constexpr int kPairs = 900;
  constexpr int kFrames = 240;
  Enter();
  Menu().createInput->SetText("Den");
  Menu().CreateRoom();
  ConnectPeer();
  Await([] { return Network::Client().PlayerCount() == 1; });
  CostOfFrames(kFrames);

  // Inside the rate limit: two messages for each pair. A busy machine can slow any one measure,
  // so the churn comes three times, and the host must keep its pace in at least one of them; a
  // host that pays for the churn pays every time.
  double best = INFINITY;
  for (int round = 0; round < 3 && best >= 2; ++round) {
    const double quiet = CostOfFrames(kFrames);
    for (int pair = 0; pair < kPairs; ++pair) {
      peer.client.JoinRoom("Den");
      peer.client.LeaveRoom();
    }
    best = std::min(best, CostOfFrames(kFrames) / quiet);
  }
  RecordProperty("frame_cost_ratio", std::to_string(best));
  EXPECT_LT(best, 2);
  EXPECT_TRUE(Network::Client().IsConnected());
  EXPECT_EQ(Network::Client().CurrentRoom()->name, "Den");
  EXPECT_EQ(peer.refusal, JoinRefusal::TooOften);
  EXPECT_EQ(Menu().characterSelectionUIs.size(), 1u);
}

// The stranger fills its own table but for the pick, which our card then writes for it, and fills
// ours with every key the room takes from it. Neither write may cost us the connection.
TEST_F(HostilePeerTest, AStrangersPropertiesNeverGetAPlayerExpelled) {
  ConnectPeer();
  peer.client.CreateRoom("Den", {.maxPlayers = 2});
  Await([&] { return peer.client.CurrentRoom(); });
  Properties& its = peer.client.LocalPlayer()->properties;
  for (size_t i = 0; i < kMaxProperties; ++i) its["Own" + std::to_string(i)] = "x";
  peer.client.PublishProperties(*peer.client.LocalPlayer());
  Enter();
  Menu().joinInput->SetText("Den");
  Menu().JoinRoom();
  Await([&] { return peer.client.PlayerCount() == 2; });
  Settle();

  Properties gifts;
  for (int i = 0; i < 40; ++i)
    gifts["Gift" + std::to_string(i)] = std::string(kMaxPropertyBytes, 'g');
  const PlayerRef ours = peer.client.CurrentRoom()->FindPlayer(Util::GetPlayer()->actorNumber);
  peer.client.OfferProperties(*ours, gifts);
  Settle();
  Menu().characterSelectionUIs.at(0)->SwapCharacterRight();
  Settle();
  EXPECT_EQ(ours->properties.size(), kMaxGivenProperties);
  EXPECT_EQ(ours->properties.at(properties::kSelectedCharacter), "1");

  peer.client.RequestScene(kCoopScene);
  Await([] { return Scenes::ActiveName() == kCoopScene && MP_GameMode::Instance(); });
  its.erase("Own0");
  peer.SetProperty(properties::kReady, "Yes");
  Await([] { return MP_GameMode::Instance()->GetLocalPlayer(); });
  Settle();
  EXPECT_TRUE(Network::Client().IsConnected());
  EXPECT_EQ(ours->properties.at(properties::kReady), "Yes");
  ASSERT_EQ(peer.spawns.size(), 1u);
  EXPECT_EQ(peer.spawns[0].templateName, "Zorvath");
}

TEST_F(HostilePeerTest, APlayerHasOneAvatarAndAFewWavesWhateverItSpawns) {
  Begin(kCoopScene);
  for (const auto& [serial, kind] : {std::pair{1, "Bramok"}, {2, "Bramok"}, {3, "MechaZorvath"}}) {
    peer.Spawn(peer.View(serial), kind);
  }
  for (int serial = 4; serial < 20; ++serial)
    peer.Spawn(peer.View(serial), "GroundWave", {}, {1.f});
  Settle();
  EXPECT_EQ(GameObject::FindAll<MP_Player>().size(), 2u);
  EXPECT_EQ(GameObject::FindAll<MP_BramokSpecialFx>().size(), size_t(kMostSpecialEffects));
  EXPECT_EQ(Other().GetComponent<MP_Player>()->player, MP_Player::PlayerType::Zorvath);
  EXPECT_TRUE(WasLogged("Dropped a MechaZorvath of player"));
}

TEST_F(HostilePeerTest, NothingOfAMatchCanBeSpawnedIntoTheLobbyAfterIt) {
  Begin(kDuelScene);
  MP_GameMode::Instance()->QuitGame();
  Await([&] { return Scenes::ActiveName() == kLobbyScene && peer.client.PlayerCount() == 1; });
  Connector().gameVersion = kVersion;
  Menu().joinInput->SetText("Den");
  Menu().JoinRoom();
  Await([&] { return peer.client.PlayerCount() == 2 && Network::Client().PlayerCount() == 2; });
  peer.Spawn(peer.View(), "Zorvath");
  peer.Spawn(peer.View(2), "skeleton");
  Settle();
  EXPECT_TRUE(Network::Client().CurrentRoom());
  EXPECT_TRUE(GameObject::FindAll<MP_Player>().empty());
  EXPECT_TRUE(WasLogged("Dropped a Zorvath of player"));
  EXPECT_TRUE(WasLogged("Dropped a skeleton of player"));
}

}  // namespace
}  // namespace brumax
