/*
 * Keeps track of the connected clients, sorts them into one lobby per game version and seats them
 * in that lobby's rooms. A packet passes from Received through the traffic budget and the decoder
 * to Handle, which deals with lobby and entry requests itself and leaves the rest to the client's
 * room. Changes to rooms only mark a version's list, and Tick later sends the marked lists in one
 * go. All budgets and time limits run on nowMs, which only Tick moves, so it must be called
 * regularly and before packets are handed in.
 */
#include "engine/rooms/server/room_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/rooms/wire/codec.h"

namespace brumax {
namespace {

// Whole milliseconds: a rate above 1000 a second would give zero, and Afford would then let
// everything pass.
constexpr int64_t kMsPerMessage = 1000 / RoomService::kMessagesPerSecond;
constexpr int64_t kChoresEveryMs = 50;
// Long lists for a crowded lobby go out less often, so that they never starve the matches.
constexpr int64_t kListBytesPerMs = 2000;

}  // namespace

void RoomService::Connected(ClientId id, uint32_t protocol, const std::string& address) {
  // A refused peer never enters clients, so anything that still arrives from it finds no entry and
  // is ignored.
  if (protocol != kRoomProtocol || std::ssize(clients) >= maxClients) {
    const auto cause =
        protocol != kRoomProtocol ? DisconnectCause::WrongProtocol : DisconnectCause::ServerFull;
    link.Note(fmt::format("refused {}: {}", address, NameOf(cause)));
    link.Dismiss(id, cause);
    return;
  }
  const std::string userId = fmt::format("u{}", ++lastUser);
  clients.emplace(id, Client{id, userId, nowMs, nowMs});
  link.Note(fmt::format("{} connected from {}", userId, address));
}

void RoomService::Received(ClientId id, std::span<const uint8_t> packet) {
  const auto found = clients.find(id);
  if (found == clients.end()) return;
  Client& client = found->second;
  // Charged before decoding, so that malformed packets count as well. Expel destroys the client,
  // and the reference must not be used after it.
  if (!Afford(client, packet.size())) return Expel(id, DisconnectCause::Flooding);
  auto message = packet.size() <= kMaxClientMessageBytes ? Decode(packet) : std::nullopt;
  if (!message || !Handle(client, *message)) Expel(id, DisconnectCause::BadMessage);
}

void RoomService::Disconnected(ClientId id, DisconnectCause cause) {
  const auto found = clients.find(id);
  if (found == clients.end()) return;
  Client& client = found->second;
  link.Note(fmt::format("{} disconnected: {}", client.userId, NameOf(cause)));
  // Must come before the lobby is given up, because closing an emptied room reaches it through
  // client.lobby. The lobby goes with its last client.
  Unseat(client);
  if (client.lobby && --(*client.lobby)->second.clients == 0) lobbies.erase(*client.lobby);
  clients.erase(found);
}

void RoomService::Expel(ClientId id, DisconnectCause cause) {
  // Forgets the client first, as Dismiss expects. A later report of the same disconnection finds
  // no entry and does nothing.
  Disconnected(id, cause);
  link.Dismiss(id, cause);
}

void RoomService::Tick(int64_t timeMs) {
  nowMs = timeMs;
  if (nowMs < nextChoresMs) return;
  nextChoresMs = nowMs + kChoresEveryMs;
  // Collected first, since Expel erases from the map that the loop walks.
  std::vector<ClientId> mute;
  for (const auto& [id, client] : clients) {
    // A client has a lobby once its hello has been accepted, so this finds those that connected
    // and never said it.
    if (!client.lobby && nowMs - client.connectedMs > kHelloWithinMs) mute.push_back(id);
  }
  for (const ClientId id : mute) Expel(id, DisconnectCause::Timeout);
  SendLists();
}

// A copy, so the caller may expel clients while going through it.
std::vector<ClientId> RoomService::Clients() const {
  std::vector<ClientId> ids;
  for (const auto& [id, client] : clients) ids.push_back(id);
  return ids;
}

int RoomService::RoomCount() const {
  size_t count = 0;
  for (const auto& [version, lobby] : lobbies) count += lobby.rooms.size();
  return static_cast<int>(count);
}

bool RoomService::Afford(Client& client, size_t bytes) const {
  // Every packet costs at least one message, and one of twice kBytesPerMessage costs three. Unlike
  // Spend, this keeps the charge when it fails.
  const auto cost = static_cast<int64_t>(1 + bytes / kBytesPerMessage);
  client.paidUntilMs = std::max(client.paidUntilMs, nowMs) + cost * kMsPerMessage;
  return client.paidUntilMs - nowMs <= kMessageBurst * kMsPerMessage;
}

// A budget of `burst` at once that refills by one every `msEach`: false, and nothing spent, when it
// is used up.
bool RoomService::Spend(int64_t& paidUntilMs, int burst, int64_t msEach) const {
  // With burst 3 and msEach 1000, three calls at 5000 move paidUntilMs to 6000, 7000 and 8000. A
  // fourth would reach 9000, 4000 ahead, and fails; at 6000 it passes. Idle time saves up no more
  // than the burst.
  const int64_t paid = std::max(paidUntilMs, nowMs) + msEach;
  if (paid - nowMs > burst * msEach) return false;
  paidUntilMs = paid;
  return true;
}

// False when the client has broken the protocol.
bool RoomService::Handle(Client& client, RoomMessage& message) {
  const auto* hello = std::get_if<HelloMsg>(&message);
  // The hello must come first and only once. All that follows may therefore dereference
  // client.lobby.
  if (client.lobby.has_value() == (hello != nullptr)) return false;

  std::optional<JoinRefusal> refusal;
  if (hello) {
    Greet(client, *hello);
  } else if (std::holds_alternative<JoinLobbyMsg>(message)) {
    JoinLobby(client);
  } else if (auto* create = std::get_if<CreateRoomMsg>(&message)) {
    refusal = CreateRoom(client, *create);
  } else if (const auto* join = std::get_if<JoinRoomMsg>(&message)) {
    refusal = JoinRoom(client, *join);
  } else if (!client.room) {
    // Meant for a room, from outside any: dropped.
  } else if (std::holds_alternative<LeaveRoomMsg>(message)) {
    Unseat(client);
    Send(client, LeaveRoomMsg{});
  } else {
    // Marked before the room has judged the message; if the room drops it, the cost is one
    // needless list.
    if (std::holds_alternative<RoomFlagsMsg>(message)) ListChanged(client);
    // A load asked for too often is dropped, as one that comes while a load is under way is.
    const bool tooSoon = std::holds_alternative<LoadSceneMsg>(message) &&
                         !Spend(client.loadsPaidUntilMs, kSceneLoadBurst, kMsPerSceneLoad);
    // True for a load that came too soon: it is dropped without counting as a breach, which would
    // expel the client.
    return tooSoon || client.room->Receive(client.id, message);
  }
  if (refusal) Send(client, JoinRefusedMsg{*refusal});
  return true;
}

void RoomService::Greet(Client& client, const HelloMsg& hello) {
  client.lobby = lobbies.try_emplace(hello.gameVersion).first;
  ++(*client.lobby)->second.clients;
  Send(client, WelcomeMsg{client.userId});
}

void RoomService::JoinLobby(Client& client) {
  if (client.room) return;
  // The list itself waits for the next SendLists, so the client gets the answer before it.
  client.inLobby = client.needsList = true;
  Send(client, JoinLobbyMsg{});
}

std::optional<JoinRefusal> RoomService::CreateRoom(Client& client, CreateRoomMsg& request) {
  if (client.room) return JoinRefusal::AlreadyInRoom;
  auto& [version, lobby] = **client.lobby;
  // User ids are not reused, so the default differs between clients: "Room u7" for u7. It can
  // still be refused if someone chose that name.
  const std::string name = request.name.empty() ? "Room " + client.userId : request.name;
  if (lobby.rooms.contains(name)) return JoinRefusal::NameTaken;
  // Spent only after the other checks, so a refused name uses up none of the budget.
  if (!Spend(client.entriesPaidUntilMs, kRoomEntryBurst, kMsPerRoomEntry)) {
    return JoinRefusal::TooOften;
  }
  const auto room = lobby.rooms.try_emplace(name, link, name, std::move(request.options)).first;
  link.Note(fmt::format("room \"{}\" opened by {} (version {})", name, client.userId, version));
  // The creator is seated without WhyNotJoin and so gets into a room that was opened as closed.
  Seat(client, room->second, request.nickname);
  return std::nullopt;
}

std::optional<JoinRefusal> RoomService::JoinRoom(Client& client, const JoinRoomMsg& request) {
  if (client.room) return JoinRefusal::AlreadyInRoom;
  // Only rooms of the client's own game version are searched; one of the same name under another
  // version gives NoSuchRoom.
  auto& rooms = (*client.lobby)->second.rooms;
  const auto room = rooms.find(request.name);
  if (room == rooms.end()) return JoinRefusal::NoSuchRoom;
  if (const auto refusal = room->second.WhyNotJoin()) return refusal;
  if (!Spend(client.entriesPaidUntilMs, kRoomEntryBurst, kMsPerRoomEntry)) {
    return JoinRefusal::TooOften;
  }
  link.Note(fmt::format("room \"{}\" joined by {}", request.name, client.userId));
  Seat(client, room->second, request.nickname);
  return std::nullopt;
}

void RoomService::Seat(Client& client, HostedRoom& room, const std::string& nickname) {
  client.room = &room;
  // Stops the room lists for a seated client, which has to join the lobby again after leaving to
  // get more.
  client.inLobby = false;
  room.Enter(client.id, nickname, client.userId);
  ListChanged(client);
}

void RoomService::Unseat(Client& client) {
  HostedRoom* room = std::exchange(client.room, nullptr);
  if (!room) return;
  room->Leave(client.id);
  ListChanged(client);
  if (!room->IsEmpty()) return;
  // Copied out, because the room and its own name are destroyed by the erase.
  const std::string name = room->Info().name;
  link.Note(fmt::format("room \"{}\" closed", name));
  (*client.lobby)->second.rooms.erase(name);
}

void RoomService::ListChanged(const Client& by) { changedLists.insert((*by.lobby)->first); }

void RoomService::SendLists() {
  std::map<std::string, Bytes> packets;
  int64_t sentBytes = 0;
  for (auto& [id, client] : clients) {
    if (!client.inLobby) continue;
    const auto& [version, lobby] = **client.lobby;
    // The exchange stands first so that the request is cleared even when the list has changed too;
    // one packet answers both.
    if (!std::exchange(client.needsList, false) && !changedLists.contains(version)) continue;
    Bytes& packet = packets[version];
    // Built for the first client of a version and reused for the others in this round.
    if (packet.empty()) {
      RoomListMsg list;
      for (const auto& [name, room] : lobby.rooms) {
        // Hidden rooms are only left out of the list; JoinRoom still finds them by name.
        if (RoomInfo info = room.Info(); info.isVisible) list.rooms.push_back(std::move(info));
      }
      packet = Encode(std::move(list));
    }
    link.Send(id, packet, Delivery::Reliable);
    sentBytes += std::ssize(packet);
  }
  changedLists.clear();
  // 100 clients with 5000 bytes each make 500000 bytes, which puts the next round off by 250 ms
  // beyond the usual 50. The check for missing hellos in Tick waits as long.
  nextChoresMs += sentBytes / kListBytesPerMs;
}

void RoomService::Send(const Client& client, const RoomMessage& message) {
  link.Send(client.id, Encode(message), Delivery::Reliable);
}

}  // namespace brumax
