// A fixture in which the engine shares a room with a RoomPeer, over loopback.
#pragma once

#include "engine/rooms/network.h"
#include "engine/rooms/server/room_server.h"
#include "support/engine_test.h"
#include "support/room_peer.h"

namespace brumax {

class OnlineTest : public EngineTest {
 protected:
  static constexpr const char* kVersion = "test";

  OnlineTest();
  ~OnlineTest() override { engine.reset(); }

  // Frames, with the server and the peer keeping up.
  void Play(float seconds);
  // Throws if it never comes true.
  void Await(const std::function<bool()>& done);
  // Enough frames for what is under way to arrive and be answered.
  void Settle() { Play(0.1f); }

  void ConnectPeer();
  // Both connect and meet in the room "Den".
  void MeetInRoom(const NetworkRules& rules, bool asMaster = true);
  void LoadTogether(const std::string& scene);

  std::unique_ptr<RoomServer> server = RoomServer::Start({}, 4);
  RoomPeer peer;

 private:
  void PlayFrame();
};

}  // namespace brumax
