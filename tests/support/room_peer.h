// Another player, without a game: a bare client that writes down what it is told.
#pragma once

#include <functional>

#include "engine/rooms/room_client.h"

namespace brumax {

class RoomPeer final : public RoomClient::Listener {
 public:
  RoomClient client{*this};

  std::optional<DisconnectCause> disconnected;
  std::optional<JoinRefusal> refusal;
  std::optional<std::vector<RoomInfo>> roomList;
  std::vector<std::string> scenes;
  std::vector<CallMsg> calls;
  std::vector<SpawnMsg> spawns;
  std::vector<DespawnMsg> despawns;
  std::vector<StateMsg> states;
  int roomsLeft = 0;

  int Actor() const { return client.LocalPlayer()->actorNumber; }
  // The id of the peer's `serial`th object in a scene.
  int View(int serial = 1) const { return Actor() * kViewIdsPerPlayer + serial; }
  void Call(int view, std::string_view name, NetValues arguments = {});
  void Spawn(int view, std::string templateName, glm::vec2 place = {}, NetValues data = {});
  void SetProperty(const std::string& key, const std::string& value);
  // The arguments of each call of that name so far.
  std::vector<NetValues> Heard(std::string_view name) const;

 private:
  void OnDisconnected(DisconnectCause cause) override { disconnected = cause; }
  void OnJoinRefused(JoinRefusal reason) override { refusal = reason; }
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override { roomList = rooms; }
  void OnLeftRoom() override { ++roomsLeft; }
  void OnLoadScene(const std::string& name) override { scenes.push_back(name); }
  void OnCall(const CallMsg& call) override { calls.push_back(call); }
  void OnSpawn(const SpawnMsg& spawn) override { spawns.push_back(spawn); }
  void OnDespawn(const DespawnMsg& despawn) override { despawns.push_back(despawn); }
  void OnState(const StateMsg& state) override { states.push_back(state); }
};

// Runs `step` until `done`, with short naps. False if that takes absurdly long.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace brumax
