// The real client against a peer that breaks the rules on purpose, as far as the server lets it.
#include <ctime>

#include "multiplayer/lobby_test.h"

namespace brumax {
namespace {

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
  const double quiet = CostOfFrames(kFrames);

  // Inside the rate limit: two messages for each pair.
  for (int pair = 0; pair < kPairs; ++pair) {
    peer.client.JoinRoom("Den");
    peer.client.LeaveRoom();
  }
  const double churned = CostOfFrames(kFrames);
  RecordProperty("frame_cost_ratio", std::to_string(churned / quiet));
  EXPECT_LT(churned, 2 * quiet);
  EXPECT_TRUE(Network::Client().IsConnected());
  EXPECT_EQ(Network::Client().CurrentRoom()->name, "Den");
  EXPECT_EQ(peer.refusal, JoinRefusal::TooOften);
  EXPECT_EQ(Menu().characterSelectionUIs.size(), 1u);
}

}  // namespace
}  // namespace brumax
