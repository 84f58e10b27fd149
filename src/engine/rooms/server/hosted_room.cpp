/*
 * Applies the players' messages to the server's copy of one room and passes the results on.
 * Receive picks a handler by the type of the message, the handler checks what the sender may do,
 * and Tell sends the outcome to the seats. Calls, spawns, despawns and state go through Relay,
 * which drops those of another epoch. A scene load waits in nextScene until no seat owes a roll
 * call. Leave and Receive need a client that has a seat, since neither checks the search for it.
 */
#include "engine/rooms/server/hosted_room.h"

#include <algorithm>

#include "engine/rooms/wire/codec.h"

namespace brumax {

HostedRoom::HostedRoom(ClientLink& link, std::string name, RoomOptions options)
    : link(link), name(std::move(name)), options(std::move(options)) {
  // Zero stands for no limit of its own; left as it is, WhyNotJoin would find even an empty room
  // full.
  if (this->options.maxPlayers == 0) this->options.maxPlayers = kMaxRoomPlayers;
}

std::optional<JoinRefusal> HostedRoom::WhyNotJoin() const {
  // Actor numbers are never reused, so a room that has given out the last one counts as closed for
  // good.
  if (!options.isOpen || lastActor == kMaxActorNumber) return JoinRefusal::RoomClosed;
  if (std::ssize(seats) >= options.maxPlayers) return JoinRefusal::RoomFull;
  return std::nullopt;
}

// Checks no limits itself, so WhyNotJoin has to be asked first for a room that others may already
// fill.
void HostedRoom::Enter(ClientId client, std::string nickname, std::string userId) {
  const RoomPlayer player{++lastActor, std::move(nickname), std::move(userId), {}};
  if (seats.empty()) master = player.actorNumber;
  // Told before the newcomer has a seat: the others hear of the player, who instead gets the whole
  // room, itself included, in JoinedRoomMsg.
  Tell(PlayerEnteredMsg{player});
  seats.push_back({client, player});

  JoinedRoomMsg joined{name, options, {}, player.actorNumber, master, epoch};
  for (const Seat& seat : seats) joined.players.push_back(seat.player);
  link.Send(client, Encode(joined), Delivery::Reliable);
}

void HostedRoom::Leave(ClientId client) {
  const auto seat = std::ranges::find(seats, client, &Seat::client);
  const int actor = seat->player.actorNumber;
  seats.erase(seat);
  if (seats.empty()) return;
  // Seats are in the order of joining, so the longest present takes over: if 1 leaves 1, 2 and 3,
  // the master is 2.
  if (actor == master) master = seats.front().player.actorNumber;
  Tell(PlayerLeftMsg{actor, master});
  // The one who left may have been the last to owe an answer, and the load would otherwise wait
  // forever.
  LoadSceneIfAllAnswered();
}

bool HostedRoom::Receive(ClientId client, RoomMessage& message) {
  Seat& from = *std::ranges::find(seats, client, &Seat::client);
  const auto handle = [&](auto& content) {
    // A message type without an On overload yields false, for which the service expels the client.
    // A handler that drops a message still yields true.
    if constexpr (requires { this->On(from, content); }) {
      On(from, content);
      return true;
    }
    return false;
  };
  return std::visit(handle, message);
}

RoomInfo HostedRoom::Info() const {
  return {name, static_cast<int>(seats.size()), options.maxPlayers, options.isOpen,
          options.isVisible};
}

void HostedRoom::On(Seat& from, RoomFlagsMsg& flags) {
  if (!IsMaster(from)) return;
  options.isOpen = flags.isOpen;
  options.isVisible = flags.isVisible;
  Tell(flags, master);
}

void HostedRoom::On(Seat& from, MasterMsg& change) {
  if (!IsMaster(from) || !FindActor(change.actor)) return;
  master = change.actor;
  Tell(change);
}

void HostedRoom::On(Seat& from, PlayerPropertiesMsg& change) {
  Seat* target = FindActor(change.actor);
  if (!target) return;
  Properties& table = target->player.properties;
  if (target == &from) {
    table = change.properties;
  } else {
    // Someone else may fill a gap but change nothing, and leaves room for the owner's keys.
    for (const auto& property : change.properties) {
      // The size is checked for each key: with 11 keys held and 3 new ones offered, the first goes
      // in and the other two are dropped.
      if (table.size() < kMaxGivenProperties) table.insert(property);
    }
  }
  const int sender = from.player.actorNumber;
  // Only an owner can know the result beforehand. Someone who offered keys is told in any case, as
  // some may not have been taken.
  const bool senderKnows = target == &from && !options.broadcastPropsChangeToAll;
  Tell(PlayerPropertiesMsg{sender, change.actor, table}, senderKnows ? sender : kNobody);
}

void HostedRoom::On(Seat& from, RoomPropertiesMsg& change) {
  Properties merged = change.properties;
  merged.insert(options.properties.begin(), options.properties.end());
  // Others than the master may still change values in a fuller table: with 14 keys the limit is
  // 14, so a new key makes 15 and the whole change is dropped.
  const size_t limit =
      IsMaster(from) ? kMaxProperties : std::max(kMaxGivenProperties, options.properties.size());
  if (merged.size() > limit) return;
  options.properties = std::move(merged);
  Tell(change, options.broadcastPropsChangeToAll ? kNobody : from.player.actorNumber);
}

// The load waits for a roll call, so that whatever the players did about the old scene's last
// messages (taking back a property, say) has reached everyone before anyone is in the new scene.
void HostedRoom::On(Seat& from, LoadSceneMsg& load) {
  // Drops a request made in an earlier scene or while a load is pending; the last test keeps
  // ++epoch from overflowing.
  if (!IsMaster(from) || load.epoch != epoch || nextScene || epoch == INT32_MAX) return;
  nextScene = load.name;
  for (Seat& seat : seats) seat.owesRollCall = true;
  Tell(RollCallMsg{});
}

void HostedRoom::On(Seat& from, RollCallMsg&) {
  from.owesRollCall = false;
  LoadSceneIfAllAnswered();
}

void HostedRoom::LoadSceneIfAllAnswered() {
  if (!nextScene || std::ranges::any_of(seats, &Seat::owesRollCall)) return;
  // From here on Relay drops whatever was sent in the old scene and arrives late.
  Tell(LoadSceneMsg{++epoch, *nextScene});
  nextScene.reset();
}

void HostedRoom::On(Seat& from, CallMsg& call) { Relay(from, call); }

void HostedRoom::On(Seat& from, SpawnMsg& spawn) {
  // View 3002 belongs to actor 3 (3002 / 1000). Scene views yield 0, which is no player's number,
  // so nobody can spawn or despawn them here.
  if (OwnerOfView(spawn.view) == from.player.actorNumber) Relay(from, spawn);
}

void HostedRoom::On(Seat& from, DespawnMsg& despawn) {
  if (OwnerOfView(despawn.view) == from.player.actorNumber) Relay(from, despawn);
}

void HostedRoom::On(Seat& from, StateMsg& state) {
  // Entries for views of other owners are taken out one by one, and the rest of the message still
  // goes on.
  std::erase_if(state.views, [&](const ViewState& entry) {
    return OwnerOfView(entry.view) != from.player.actorNumber;
  });
  if (!state.views.empty()) Relay(from, state, Delivery::Unreliable);
}

template <class Message>
void HostedRoom::Relay(const Seat& from, Message& message, Delivery delivery) {
  if (message.epoch != epoch) return;
  // Overwrites whatever the client put there, so that receivers can rely on who sent it.
  message.sender = from.player.actorNumber;
  Tell(std::move(message), from.player.actorNumber, delivery);
}

// Encodes once for all seats. The default kNobody is 0 and actor numbers start at 1, so it leaves
// out no one.
void HostedRoom::Tell(const RoomMessage& message, int exceptActor, Delivery delivery) {
  const Bytes packet = Encode(message);
  for (const Seat& seat : seats) {
    if (seat.player.actorNumber != exceptActor) link.Send(seat.client, packet, delivery);
  }
}

// The pointer goes into the seats vector and holds only until a seat is added or removed.
HostedRoom::Seat* HostedRoom::FindActor(int actor) {
  const auto seat = std::ranges::find_if(
      seats, [&](const Seat& each) { return each.player.actorNumber == actor; });
  return seat == seats.end() ? nullptr : &*seat;
}

}  // namespace brumax
