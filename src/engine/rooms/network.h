// The game's way to the room service: the connection, which outlives scenes, and the scene's
// networked objects. Reports reach every enabled NetworkBehaviour at the start of a frame.
#pragma once

#include "engine/rooms/room_client.h"
#include "engine/rooms/views/view_registry.h"

namespace brumax {

class RoomServer;

class Network : private RoomClient::Listener {
 public:
  // Without `server` ("HOST:PORT"), the address comes from services.json.
  explicit Network(std::string server);
  ~Network();

  static RoomClient& Client() { return current->client; }
  static ViewRegistry& Views() { return current->views; }

  // Nothing is accepted from other players until this has been called.
  static void SetRules(NetworkRules rules);
  // Whether this client follows the master's scene loads.
  static void SetAutomaticSceneSync(bool on) { current->followsMaster = on; }
  // If the server's address is loopback and nothing listens there, this process becomes the server.
  static void ConnectUsingSettings(const std::string& gameVersion);
  // Has the room load a scene, with its view ids starting again. Only the master's call counts:
  // every client loads once, when the server says so, and later messages wait for the new scene.
  static void LoadLevel(std::string_view scene);

  // The engine's steps, before first frames and after late steps.
  void Receive();
  void Send();
  // A scene's objects and templates go with it, however it was left.
  void SceneUnloaded() { views.Forget(); }

 private:
  template <typename Base>
  friend class Networked;

  struct Behaviour {
    Ref<Component> component;
    RoomListener* listener;
  };

  static void Enrol(Behaviour behaviour);

  template <typename... Params, typename... Args>
  void Report(void (RoomListener::*report)(Params...), const Args&... args);

  void OnConnectedToMaster() override;
  void OnDisconnected(DisconnectCause cause) override;
  void OnJoinedLobby() override;
  void OnRoomListUpdate(const std::vector<RoomInfo>& rooms) override;
  void OnJoinedRoom() override;
  void OnJoinRefused(JoinRefusal reason) override;
  void OnLeftRoom() override;
  void OnPlayerEnteredRoom(const PlayerRef& player) override;
  void OnPlayerLeftRoom(const PlayerRef& player) override;
  void OnPlayerPropertiesUpdate(const PlayerRef& player) override;
  void OnRoomPropertiesUpdate(const Properties& changed) override;
  void OnLoadScene(const std::string& name) override;
  void OnCall(const CallMsg& call) override { views.Receive(call); }
  void OnSpawn(const SpawnMsg& spawn) override { views.Receive(spawn); }
  void OnDespawn(const DespawnMsg& despawn) override { views.Receive(despawn); }
  void OnState(const StateMsg& state) override { views.Receive(state); }
  bool CanReceive() const override { return !loadingScene; }

  static inline Network* current = nullptr;

  std::string server;
  std::unique_ptr<RoomServer> ownServer;
  NetworkRules rules;
  RoomClient client{*this};
  ViewRegistry views{client, rules};
  std::vector<Behaviour> behaviours;
  bool followsMaster = false;
  bool loadingScene = false;
};

// A component that hears the room service's reports while it is enabled.
template <typename Base>
class Networked : public Base, public RoomListener {
 public:
  Networked() { Network::Enrol({this, this}); }
};
using NetworkBehaviour = Networked<Component>;

}  // namespace brumax
