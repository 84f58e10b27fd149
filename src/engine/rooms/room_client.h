// One connection to a room server, with a copy of what the server last said about the room. It
// knows nothing of scenes and objects; Network adds those. Reports are made only inside Poll.
#pragma once

#include <deque>

#include "engine/rooms/room_listener.h"
#include "engine/rooms/wire/messages.h"
#include "engine/rooms/wire/udp_host.h"

namespace brumax {

struct Room {
  std::string name;
  RoomOptions options;
  std::vector<PlayerRef> players;  // In the order of joining.
  int master = 0;
  int epoch = 0;  // The number of scene loads so far.

  PlayerRef FindPlayer(int actorNumber) const;
};

class RoomClient {
 public:
  // Besides the reports: the messages of the room's current scene, from the other players.
  class Listener : public RoomListener {
   public:
    virtual void OnLoadScene(const std::string& /*name*/) {}
    virtual void OnCall(const CallMsg&) {}
    virtual void OnSpawn(const SpawnMsg&) {}
    virtual void OnDespawn(const DespawnMsg&) {}
    virtual void OnState(const StateMsg&) {}
    // While this is false, messages wait, in order.
    virtual bool CanReceive() const { return true; }

   protected:
    ~Listener() = default;
  };

  explicit RoomClient(Listener& listener) : listener(listener) {}
  RoomClient(const RoomClient&) = delete;
  RoomClient& operator=(const RoomClient&) = delete;
  ~RoomClient() { HangUp(); }

  // Ends in OnConnectedToMaster or OnDisconnected. Replaces any earlier connection.
  void Connect(const NetAddress& server, const std::string& gameVersion);
  void Disconnect();
  // Reports a bounded share of what has arrived; the rest waits for the next Poll.
  void Poll();
  // Sends what has been queued, without waiting for the next Poll.
  void Flush();

  bool IsConnected() const { return welcomed; }
  int PingMs() const { return server ? host->RoundTripMs(*server) : 0; }
  uint64_t TrafficBytes() const { return host ? host->TrafficBytes() : 0; }

  // Every call is answered with OnJoinedLobby and a fresh room list.
  void JoinLobby() { Send(JoinLobbyMsg{}); }
  // Takes effect with the next room.
  void SetNickname(const std::string& nickname);
  void CreateRoom(const std::string& name, const RoomOptions& options);
  void JoinRoom(const std::string& name);
  // Needs no answer from the server: the next Poll reports OnLeftRoom, connected or not.
  void LeaveRoom();

  // Null outside a room. A lost connection leaves the room as it last was, until LeaveRoom.
  Room* CurrentRoom() { return room ? &*room : nullptr; }
  const PlayerRef& LocalPlayer() const { return localPlayer; }
  bool IsMaster() const { return room && room->master == localPlayer->actorNumber; }
  int PlayerCount() const { return room ? static_cast<int>(room->players.size()) : 0; }

  // The server heeds these three from the master only.
  void SetRoomFlags(bool isOpen, bool isVisible);
  void SetMaster(const RoomPlayer& player) { Send(MasterMsg{player.actorNumber}); }
  void RequestScene(const std::string& name);

  // Sends the player's table as it stands in our copy. It replaces the local player's table
  // everywhere; of anyone else's, only the keys that the player lacks are taken.
  void PublishProperties(const RoomPlayer& player);
  // Offers keys for another player's table, of which the room takes those that the player lacks
  // while there is space (kMaxGivenProperties).
  void OfferProperties(const RoomPlayer& player, const Properties& offered);
  // Sends the room's table as it stands in our copy, to be merged into everyone's.
  void PublishRoomProperties();

  // Sends a call, a spawn, a despawn or state to the other players, as part of the current scene.
  template <std::derived_from<SceneMsg> Message>
  void Relay(Message message) {
    if (!room) return;
    message.epoch = room->epoch;
    Send(std::move(message));
  }

 private:
  void Send(const RoomMessage& message);
  void Receive();
  void HangUp();
  void ForgetRoom();
  bool IsCurrent(const SceneMsg& message) const;

  void On(WelcomeMsg& welcome);
  void On(JoinLobbyMsg&) { listener.OnJoinedLobby(); }
  void On(RoomListMsg& list) { listener.OnRoomListUpdate(list.rooms); }
  void On(JoinRefusedMsg& refused) { listener.OnJoinRefused(refused.reason); }
  void On(JoinedRoomMsg& joined);
  void On(LeaveRoomMsg&);

  void InRoom(PlayerEnteredMsg& entered);
  void InRoom(PlayerLeftMsg& left);
  void InRoom(RoomFlagsMsg& flags);
  void InRoom(MasterMsg& change) { room->master = change.actor; }
  void InRoom(PlayerPropertiesMsg& change);
  void InRoom(RoomPropertiesMsg& change);
  void InRoom(RollCallMsg& call) { Send(call); }
  void InRoom(LoadSceneMsg& load);
  void InRoom(CallMsg& call);
  void InRoom(SpawnMsg& spawn);
  void InRoom(DespawnMsg& despawn);
  void InRoom(StateMsg& state);

  Listener& listener;
  std::unique_ptr<UdpHost> host;
  std::optional<UdpHost::Peer> server;
  std::string version;
  bool welcomed = false;
  std::optional<DisconnectCause> ended;  // Not reported yet.
  std::deque<RoomMessage> inbox;

  PlayerRef localPlayer = std::make_shared<RoomPlayer>();
  std::optional<Room> room;
  bool leaving = false;
  int unansweredWrites = 0;  // Of the local player's own properties.
};

}  // namespace brumax
