/*
 * Joins the room client to the running scene. Each frame it gives the client, and the server if
 * this process hosts one, their turns, and it passes the client's reports on to the behaviours
 * that enrolled themselves on construction. Incoming messages are handled at the start of a frame,
 * and states go out at its end. The static methods work through the one current instance, so it
 * must exist before they are called or a networked behaviour is made.
 */
#include "engine/rooms/network.h"

#include "engine/core/data_node.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/rooms/server/room_server.h"

namespace brumax {
namespace {

constexpr int kOwnServerClients = 16;

NetAddress ServerAddress(const std::string& chosen) {
  // The setting is read only if the chosen address doesn't parse.
  if (const auto address = NetAddress::Parse(chosen)) return *address;
  const DataNode setting = DataNode::Load("services.json")["rooms"];
  const auto address = NetAddress::Parse(setting.As<std::string>());
  if (!address) setting.Fail("expected HOST:PORT");
  return *address;
}

}  // namespace

Network::Network(std::string server) : server(std::move(server)) { current = this; }

Network::~Network() {
  // Leave first, so that a player who stays sees us go before our server does.
  client.Disconnect();
  ownServer.reset();
  current = nullptr;
}

void Network::Enrol(Behaviour behaviour) {
  // Entries of destroyed components are swept out here, when another enrols. Until then the
  // reports skip them.
  std::erase_if(current->behaviours, [](const Behaviour& each) { return !each.component; });
  current->behaviours.push_back(behaviour);
}

void Network::SetRules(NetworkRules rules) { current->rules = std::move(rules); }

void Network::ConnectUsingSettings(const std::string& gameVersion) {
  const NetAddress address = ServerAddress(current->server);
  // A server that already runs is kept when connecting again. The client connects below whether or
  // not a server was started here.
  if (address.IsLoopback() && !current->ownServer) {
    const auto log = [](const std::string& line) { Log::Info("Room server: {}", line); };
    current->ownServer = RoomServer::Start(address, kOwnServerClients, log);
  }
  current->client.Connect(address, gameVersion);
}

void Network::LoadLevel(std::string_view scene) {
  if (current->client.IsMaster()) current->client.RequestScene(std::string(scene));
}

void Network::Receive() {
  // The scene changed as the last frame ended. It is ready once it has had its first frame.
  if (std::exchange(loadingScene, false)) World::Current().RunFirstFrames();
  // The server goes before the client, so that its answers can arrive within the same frame.
  if (ownServer) ownServer->Poll();
  client.Poll();
}

void Network::Send() {
  // States must be queued before the flush, or they would wait for the next one. The server then
  // polls again, to take in what was just sent.
  views.SendStates();
  client.Flush();
  if (ownServer) ownServer->Poll();
}

template <typename... Params, typename... Args>
void Network::Report(void (RoomListener::*report)(Params...), const Args&... args) {
  // A copy, since a report may create behaviours.
  for (const Behaviour& behaviour : std::vector(behaviours)) {
    const Component* component = behaviour.component;
    // Checked right before each call, since an earlier report may have disabled or destroyed this
    // component.
    if (!component || !component->IsActiveAndEnabled()) continue;
    if (component->gameObject.IsBeingDestroyed()) continue;
    Guarded(component->gameObject.name, [&] { (behaviour.listener->*report)(args...); });
  }
}

void Network::OnConnectedToMaster() { Report(&RoomListener::OnConnectedToMaster); }

void Network::OnDisconnected(DisconnectCause cause) {
  Report(&RoomListener::OnDisconnected, cause);
}

void Network::OnJoinedLobby() { Report(&RoomListener::OnJoinedLobby); }

void Network::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
  Report(&RoomListener::OnRoomListUpdate, rooms);
}

void Network::OnJoinedRoom() { Report(&RoomListener::OnJoinedRoom); }

void Network::OnJoinRefused(JoinRefusal reason) { Report(&RoomListener::OnJoinRefused, reason); }

void Network::OnLeftRoom() { Report(&RoomListener::OnLeftRoom); }

void Network::OnPlayerEnteredRoom(const PlayerRef& player) {
  Report(&RoomListener::OnPlayerEnteredRoom, player);
}

void Network::OnPlayerLeftRoom(const PlayerRef& player) {
  // Done before the report, so that listeners hear of it when the player's objects have already
  // been dealt with.
  views.DestroyObjectsOf(player->actorNumber);
  Report(&RoomListener::OnPlayerLeftRoom, player);
}

void Network::OnPlayerPropertiesUpdate(const PlayerRef& player) {
  Report(&RoomListener::OnPlayerPropertiesUpdate, player);
}

void Network::OnRoomPropertiesUpdate(const Properties& changed) {
  Report(&RoomListener::OnRoomPropertiesUpdate, changed);
}

void Network::OnLoadScene(const std::string& name) {
  // The master loads even if it doesn't follow, as its own request comes back this way.
  if (!followsMaster && !client.IsMaster()) return;
  if (std::ranges::find(rules.scenes, name) == rules.scenes.end()) {
    Log::Warning("Dropped a load of the scene {}", name);
    return;
  }
  Scenes::Load(name);
  // From here on the client holds its messages back, until the next Receive has run the new
  // scene's first frames.
  loadingScene = true;
  views.Forget();
}

}  // namespace brumax
