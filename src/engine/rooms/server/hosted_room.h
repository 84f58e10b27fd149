// One room on the server: its players and properties, and the rules of who may say what in it.
// A well-formed message that its sender has no right to send is dropped without an answer, since
// an honest client sends those too when the master changes or a scene ends under it.
#pragma once

#include <optional>

#include "engine/rooms/server/client_link.h"
#include "engine/rooms/wire/messages.h"

namespace brumax {

class HostedRoom {
 public:
  HostedRoom(ClientLink& link, std::string name, RoomOptions options);

  std::optional<JoinRefusal> WhyNotJoin() const;
  void Enter(ClientId client, std::string nickname, std::string userId);
  void Leave(ClientId client);
  // False for a kind of message that a player never sends to a room.
  bool Receive(ClientId client, RoomMessage& message);

  bool IsEmpty() const { return seats.empty(); }
  RoomInfo Info() const;

 private:
  struct Seat {
    ClientId client;
    RoomPlayer player;
    bool owesRollCall = false;
  };
  static constexpr int kNobody = 0;

  void On(Seat& from, RoomFlagsMsg& flags);
  void On(Seat& from, MasterMsg& change);
  void On(Seat& from, PlayerPropertiesMsg& change);
  void On(Seat& from, RoomPropertiesMsg& change);
  void On(Seat& from, LoadSceneMsg& load);
  void On(Seat& from, RollCallMsg&);
  void On(Seat& from, CallMsg& call);
  void On(Seat& from, SpawnMsg& spawn);
  void On(Seat& from, DespawnMsg& despawn);
  void On(Seat& from, StateMsg& state);

  template <class Message>
  void Relay(const Seat& from, Message& message, Delivery delivery = Delivery::Reliable);
  void Tell(const RoomMessage& message, int exceptActor = kNobody,
            Delivery delivery = Delivery::Reliable);
  void LoadSceneIfAllAnswered();
  Seat* FindActor(int actor);
  bool IsMaster(const Seat& seat) const { return seat.player.actorNumber == master; }

  ClientLink& link;
  std::string name;
  RoomOptions options;
  std::vector<Seat> seats;
  int master = kNobody;
  int lastActor = 0;
  int epoch = 0;
  std::optional<std::string> nextScene;
};

}  // namespace brumax
