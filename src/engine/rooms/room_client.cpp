/*
 * Keeps the connection to the room server and a local picture of the room, built from the server's
 * messages. Polling first moves packets into an inbox and then handles them in order: some count
 * at any time, others only inside a room, and handlers update the picture before they tell the
 * listener. Requests go out through one method that holds to the handshake, hello first and the
 * rest after the welcome. The end of a connection is noted and reported only once the inbox is
 * empty, so the listener first hears what came before it.
 */
#include "engine/rooms/room_client.h"

#include <algorithm>
#include <utility>

#include "engine/rooms/wire/codec.h"

namespace brumax {
namespace {

// More than all the other players of a full room may send at once within the server's rate limit,
// so that only a server that floods us fills it.
constexpr size_t kMaxWaitingMessages = 100'000;
// How much of the inbox one Poll handles, so that no burst of messages stalls a frame. A message
// that has the game make objects counts for more.
constexpr int kPollBudget = 64;
// One Poll handles up to 64 plain messages, or 4 of these.
constexpr int kBuildingCost = 16;

int CostOf(const RoomMessage& message) {
  const bool builds = std::holds_alternative<SpawnMsg>(message) ||
                      std::holds_alternative<PlayerEnteredMsg>(message) ||
                      std::holds_alternative<JoinedRoomMsg>(message) ||
                      std::holds_alternative<RoomListMsg>(message);
  return builds ? kBuildingCost : 1;
}

}  // namespace

PlayerRef Room::FindPlayer(int actorNumber) const {
  const auto found = std::ranges::find_if(
      players, [&](const PlayerRef& player) { return player->actorNumber == actorNumber; });
  return found == players.end() ? nullptr : *found;
}

void RoomClient::Connect(const NetAddress& address, const std::string& gameVersion) {
  // Everything left of an earlier connection goes first, so that none of its messages or its
  // ending is reported as the new one's.
  HangUp();
  ForgetRoom();
  inbox.clear();
  ended.reset();
  version = FitName(gameVersion);
  host = UdpHost::Dial(1, kMaxServerMessageBytes);
  if (host) server = host->Connect(address, kRoomProtocol);
  // A failure is only noted here; the listener hears of it from Poll, like any other ending.
  if (!server) ended = DisconnectCause::Unreachable;
}

void RoomClient::Disconnect() {
  // Without a connection there is nothing to end, so a second call brings no second report and
  // leaves an earlier cause as it was.
  if (server) ended = DisconnectCause::ByClient;
  HangUp();
}

void RoomClient::HangUp() {
  if (server) {
    // Sends what is still queued, such as a last request, before the peer is dropped.
    host->Flush();
    host->Drop(*server, DisconnectCause::ByClient);
  }
  server.reset();
  welcomed = false;
}

void RoomClient::Poll() {
  Receive();
  const auto dispatch = [this](auto& message) {
    // The handler is picked by the message's type at compile time. A type that has neither kind of
    // handler is ignored.
    if constexpr (requires { this->On(message); }) {
      On(message);
    } else if constexpr (requires { this->InRoom(message); }) {
      if (room) InRoom(message);
    }
  };
  // The listener is asked again before each step, since a handler may start a scene load, after
  // which the rest must wait.
  for (int budget = kPollBudget; listener.CanReceive();) {
    // Leaving comes before the inbox, so that messages still waiting from the old room find no
    // room and are skipped.
    if (leaving) {
      ForgetRoom();
      listener.OnLeftRoom();
    } else if (!inbox.empty()) {
      if (budget <= 0) break;
      budget -= CostOf(inbox.front());
      RoomMessage message = std::move(inbox.front());
      inbox.pop_front();
      std::visit(dispatch, message);
    } else if (ended) {
      // Cleared before the call, so that a listener that connects again from inside it doesn't
      // lose the new attempt's result.
      listener.OnDisconnected(*std::exchange(ended, std::nullopt));
    } else {
      break;
    }
  }
}

void RoomClient::Receive() {
  if (!server) return;
  const auto connected = [this](UdpHost::Peer, uint32_t) { Send(HelloMsg{version}); };
  const auto received = [this](UdpHost::Peer, std::span<const uint8_t> packet) {
    auto message = Decode(packet);
    if (message && inbox.size() < kMaxWaitingMessages) {
      inbox.push_back(std::move(*message));
    } else {
      // A full inbox or an unreadable packet ends the connection. What was already in the inbox is
      // still handled.
      ended = message ? DisconnectCause::Flooding : DisconnectCause::BadMessage;
      HangUp();
    }
  };
  const auto disconnected = [this](UdpHost::Peer, DisconnectCause cause) {
    // A timeout before the welcome counts as a server that couldn't be reached; after it, as a
    // lost connection.
    ended = cause == DisconnectCause::Timeout && !welcomed ? DisconnectCause::Unreachable : cause;
    server.reset();
    welcomed = false;
  };
  host->Poll({connected, received, disconnected});
}

void RoomClient::Flush() {
  if (server) host->Flush();
}

void RoomClient::SetNickname(const std::string& nickname) {
  // Only stored here: it travels with the next request to create or join a room.
  localPlayer->nickname = FitName(nickname);
}

void RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
  Send(CreateRoomMsg{localPlayer->nickname, FitName(name), options});
}

void RoomClient::JoinRoom(const std::string& name) {
  Send(JoinRoomMsg{localPlayer->nickname, FitName(name)});
}

// Sent even from outside a room, which takes back a join that is still on its way.
void RoomClient::LeaveRoom() {
  Send(LeaveRoomMsg{});
  // The room stays readable until the next Poll, which forgets it and tells the listener. Outside
  // a room there is nothing to report.
  leaving = room.has_value();
}

void RoomClient::SetRoomFlags(bool isOpen, bool isVisible) {
  if (!IsMaster()) return;
  RoomFlagsMsg flags{isOpen, isVisible};
  // The master's own copy changes at once, without waiting for the server.
  InRoom(flags);
  Send(flags);
}

void RoomClient::RequestScene(const std::string& name) {
  if (room) Send(LoadSceneMsg{room->epoch, name});
}

void RoomClient::PublishProperties(const RoomPlayer& player) {
  if (!room) return;
  // Counts our own writes that the server will send back to us, so that their echoes can be told
  // from newer news.
  if (&player == localPlayer.get() && room->options.broadcastPropsChangeToAll) ++unansweredWrites;
  Send(PlayerPropertiesMsg{0, player.actorNumber, player.properties});
}

void RoomClient::OfferProperties(const RoomPlayer& player, const Properties& offered) {
  // The other player's properties are not touched here; they change when the server reports it.
  if (room && &player != localPlayer.get()) {
    Send(PlayerPropertiesMsg{0, player.actorNumber, offered});
  }
}

void RoomClient::PublishRoomProperties() {
  if (room) Send(RoomPropertiesMsg{room->options.properties});
}

void RoomClient::Send(const RoomMessage& message) {
  // The server takes nothing but the hello from a client that it hasn't welcomed.
  if (!server || !(welcomed || std::holds_alternative<HelloMsg>(message))) return;
  // States alone may get lost on the way; the rest is delivered reliably.
  const bool mayBeLost = std::holds_alternative<StateMsg>(message);
  host->Send(*server, Encode(message), mayBeLost ? Delivery::Unreliable : Delivery::Reliable);
}

void RoomClient::ForgetRoom() {
  room.reset();
  leaving = false;
  unansweredWrites = 0;
  // The local player's object outlives the room with its nickname and user id. Only what belonged
  // to the room is cleared.
  localPlayer->actorNumber = 0;
  localPlayer->properties.clear();
}

void RoomClient::On(WelcomeMsg& welcome) {
  // A welcome may still lie in the inbox when its connection has already ended, and must not mark
  // us as welcomed then.
  if (!server) return;
  welcomed = true;
  localPlayer->userId = welcome.userId;
  listener.OnConnectedToMaster();
}

void RoomClient::On(JoinedRoomMsg& joined) {
  ForgetRoom();
  room = Room{joined.name, joined.options, {}, joined.master, joined.epoch};
  for (RoomPlayer& player : joined.players) {
    const bool isLocal = player.actorNumber == joined.actor;
    // The local player's object is filled in, not replaced, so references to it stay good and
    // comparing with it still tells who is local.
    room->players.push_back(isLocal ? localPlayer : std::make_shared<RoomPlayer>());
    *room->players.back() = std::move(player);
  }
  listener.OnJoinedRoom();
}

void RoomClient::On(LeaveRoomMsg&) {
  // After LeaveRoom, Poll has already forgotten the room and said so. One is still here if a join
  // arrived after that call, or if we were taken out without asking.
  if (room) {
    ForgetRoom();
    listener.OnLeftRoom();
  }
  listener.OnConnectedToMaster();
}

void RoomClient::InRoom(PlayerEnteredMsg& entered) {
  const auto player = std::make_shared<RoomPlayer>(std::move(entered.player));
  room->players.push_back(player);
  listener.OnPlayerEnteredRoom(player);
}

void RoomClient::InRoom(PlayerLeftMsg& left) {
  const PlayerRef player = room->FindPlayer(left.actor);
  // Our own leaving is not handled here but by the message above.
  if (!player || player == localPlayer) return;
  std::erase(room->players, player);
  // Set before the report, so that a listener already sees the new master.
  room->master = left.master;
  listener.OnPlayerLeftRoom(player);
}

void RoomClient::InRoom(RoomFlagsMsg& flags) {
  room->options.isOpen = flags.isOpen;
  room->options.isVisible = flags.isVisible;
}

void RoomClient::InRoom(PlayerPropertiesMsg& change) {
  const PlayerRef player = room->FindPlayer(change.actor);
  if (!player) return;
  const bool isLocal = player == localPlayer;
  // After writing 1 and then 2, two echoes are due. The echo of 1 leaves one outstanding and is
  // not applied; the echo of 2 leaves none and is. A change that someone else made to our
  // properties doesn't count as an echo.
  if (isLocal && change.sender == change.actor && unansweredWrites > 0) --unansweredWrites;
  // A report that is older than our own latest write must not undo it.
  if (!isLocal || unansweredWrites == 0) player->properties = std::move(change.properties);
  listener.OnPlayerPropertiesUpdate(player);
}

void RoomClient::InRoom(RoomPropertiesMsg& change) {
  // Merged key by key, so keys that the message lacks keep their values, whereas a player's
  // properties are replaced as a whole.
  for (const auto& [key, value] : change.properties) room->options.properties[key] = value;
  listener.OnRoomPropertiesUpdate(change.properties);
}

void RoomClient::InRoom(LoadSceneMsg& load) {
  // From here on, messages that carry the old scene's epoch are dropped.
  room->epoch = load.epoch;
  listener.OnLoadScene(load.name);
}

// State travels beside the ordered messages, so it can outlive its scene or its sender.
bool RoomClient::IsCurrent(const SceneMsg& message) const {
  return message.epoch == room->epoch && message.sender != localPlayer->actorNumber &&
         room->FindPlayer(message.sender);
}

void RoomClient::InRoom(CallMsg& call) {
  if (IsCurrent(call)) listener.OnCall(call);
}

void RoomClient::InRoom(SpawnMsg& spawn) {
  if (IsCurrent(spawn)) listener.OnSpawn(spawn);
}

void RoomClient::InRoom(DespawnMsg& despawn) {
  if (IsCurrent(despawn)) listener.OnDespawn(despawn);
}

void RoomClient::InRoom(StateMsg& state) {
  if (IsCurrent(state)) listener.OnState(state);
}

}  // namespace brumax
