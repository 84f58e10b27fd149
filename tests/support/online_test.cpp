/*
 * Runs the engine, a bare peer and a room server together, with PlayFrame moving all three on in
 * turn. Connecting, meeting and loading wait through Await, so each stage is complete before the
 * next begins.
 */
#include "support/online_test.h"

namespace brumax {

OnlineTest::OnlineTest() {
  // The server starts after the base class has built its first engine, so the engine must restart
  // to learn the address.
  config.roomServer = fmt::format("127.0.0.1:{}", server->Port());
  Restart();
}

void OnlineTest::PlayFrame() {
  peer.client.Poll();
  peer.client.Flush();
  // The first poll handles what the peer has just sent, the one after Step what the engine sent. A
  // test may have dropped the server.
  if (server) server->Poll();
  Step();
  if (server) server->Poll();
}

void OnlineTest::Play(float seconds) {
  for (long frames = std::lround(seconds / Engine::kFrameSeconds); frames > 0; --frames) {
    PlayFrame();
  }
}

void OnlineTest::Await(const std::function<bool()>& done) {
  if (!StepUntil([this] { PlayFrame(); }, done)) throw std::runtime_error("it never happened");
}

void OnlineTest::ConnectPeer() {
  peer.client.Connect(*NetAddress::Parse(config.roomServer), kVersion);
  peer.client.SetNickname("Peer");
  Await([this] { return peer.client.IsConnected(); });
}

void OnlineTest::MeetInRoom(const NetworkRules& rules, bool asMaster) {
  RoomClient& own = Network::Client();
  Network::SetRules(rules);
  Network::SetAutomaticSceneSync(true);
  Network::ConnectUsingSettings(kVersion);
  own.SetNickname("Me");
  ConnectPeer();
  Await([&] { return own.IsConnected(); });

  RoomClient& first = asMaster ? own : peer.client;
  RoomClient& second = asMaster ? peer.client : own;
  first.CreateRoom("Den", {.maxPlayers = 2});
  // The room must exist before the second player asks to join it.
  Await([&] { return first.PlayerCount() == 1; });
  second.JoinRoom("Den");
  Await([&] { return first.PlayerCount() == 2 && second.PlayerCount() == 2; });
}

void OnlineTest::LoadTogether(const std::string& scene) {
  // Read before the request, so that a higher epoch proves a new load even if the scene's name
  // stays the same.
  const int epoch = peer.client.CurrentRoom()->epoch;
  (peer.client.IsMaster() ? peer.client : Network::Client()).RequestScene(scene);
  Await([&] {
    return peer.client.CurrentRoom()->epoch > epoch &&
           Network::Client().CurrentRoom()->epoch > epoch;
  });
  Settle();
}

}  // namespace brumax
