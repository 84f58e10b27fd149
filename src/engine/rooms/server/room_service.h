// Everything the room server decides, apart from its socket: who gets in, the lobbies, and which
// room a message goes to. Each game version has a lobby and room names of its own.
#pragma once

#include <set>
#include <unordered_map>

#include "engine/rooms/server/hosted_room.h"

namespace brumax {

class RoomService {
 public:
  // A client earns this many messages a second and may save up a burst of them. A message costs
  // one more for each kBytesPerMessage of its length.
  static constexpr int kMessagesPerSecond = 200;
  static constexpr int kMessageBurst = 2000;
  static constexpr size_t kBytesPerMessage = 256;
  static constexpr int kHelloWithinMs = 15'000;
  // A client may enter this many rooms (by creating or joining them) at once, and one more for each
  // kMsPerRoomEntry after that. Each entry costs every player of the room a new card.
  static constexpr int kRoomEntryBurst = 4;
  static constexpr int64_t kMsPerRoomEntry = 3000;
  // Likewise a master may ask for this many scene loads at once, and one more for each
  // kMsPerSceneLoad. Each load costs every player of the room the building of a scene.
  static constexpr int kSceneLoadBurst = 3;
  static constexpr int64_t kMsPerSceneLoad = 2000;

  RoomService(ClientLink& link, int maxClients) : link(link), maxClients(maxClients) {}

  void Connected(ClientId id, uint32_t protocol, const std::string& address);
  void Received(ClientId id, std::span<const uint8_t> packet);
  void Disconnected(ClientId id, DisconnectCause cause);
  // Sends the client away and tells it why.
  void Expel(ClientId id, DisconnectCause cause);
  // Tells the service the time, and has it do what is due.
  void Tick(int64_t timeMs);

  std::vector<ClientId> Clients() const;
  int RoomCount() const;

 private:
  struct Lobby {
    std::map<std::string, HostedRoom> rooms;
    int clients = 0;
  };
  using Lobbies = std::map<std::string, Lobby>;

  struct Client {
    ClientId id;
    std::string userId;
    int64_t connectedMs;
    int64_t paidUntilMs;
    int64_t entriesPaidUntilMs = 0, loadsPaidUntilMs = 0;
    std::optional<Lobbies::iterator> lobby;  // Set by the hello.
    HostedRoom* room = nullptr;
    bool inLobby = false;
    bool needsList = false;
  };

  bool Afford(Client& client, size_t bytes) const;
  bool Spend(int64_t& paidUntilMs, int burst, int64_t msEach) const;
  bool Handle(Client& client, RoomMessage& message);
  void Greet(Client& client, const HelloMsg& hello);
  void JoinLobby(Client& client);
  std::optional<JoinRefusal> CreateRoom(Client& client, CreateRoomMsg& request);
  std::optional<JoinRefusal> JoinRoom(Client& client, const JoinRoomMsg& request);
  void Seat(Client& client, HostedRoom& room, const std::string& nickname);
  void Unseat(Client& client);
  void ListChanged(const Client& by);
  void SendLists();
  void Send(const Client& client, const RoomMessage& message);

  ClientLink& link;
  int maxClients;
  std::unordered_map<ClientId, Client> clients;
  Lobbies lobbies;
  std::set<std::string> changedLists;
  uint64_t lastUser = 0;
  int64_t nowMs = 0;
  int64_t nextChoresMs = 0;
};

}  // namespace brumax
