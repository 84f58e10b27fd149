/*
 * Tests a RoomServer on loopback with real clients, each a RoomPeer that notes what it receives.
 * Messages move while the server and the peers are polled, which Await does until a condition
 * holds. Connect, Create and Join each add a new peer and return on success and refusal alike, so
 * a test has to check which it was. Where something must not arrive, a Settle sent after it shows
 * that its time has passed.
 */
#include "engine/rooms/server/room_server.h"

#include <gmock/gmock.h>

#include <list>

#include "support/room_peer.h"

namespace brumax {
namespace {

using testing::ElementsAre;

class RoomServerTest : public testing::Test {
 protected:
  void Await(const std::function<bool()>& done) {
    const auto step = [this] {
      // Some tests stop the server and go on polling the peers.
      if (server) server->Poll();
      for (RoomPeer& peer : peers) peer.client.Poll();
    };
    // Throwing ends the test at once, even from within a helper, where the steps that follow would
    // rely on what never came.
    if (!StepUntil(step, done)) throw std::runtime_error("it never happened");
  }

  RoomPeer& Connect(const std::string& version = "1") {
    RoomPeer& peer = peers.emplace_back();
    peer.client.Connect(address, version);
    // A refusal ends the wait too; without that, a full server would look like one that doesn't
    // answer.
    Await([&] { return peer.client.IsConnected() || peer.disconnected; });
    return peer;
  }
  RoomPeer& Create(const std::string& name, RoomOptions options = {.maxPlayers = 2}) {
    RoomPeer& peer = Connect();
    peer.client.CreateRoom(name, options);
    Await([&] { return peer.client.CurrentRoom() || peer.refusal; });
    return peer;
  }
  RoomPeer& Join(const std::string& name, const std::string& version = "1") {
    RoomPeer& peer = Connect(version);
    peer.client.JoinRoom(name);
    Await([&] { return peer.client.CurrentRoom() || peer.refusal; });
    return peer;
  }
  // Returns once everything that `from` has sent reliably has reached `to`.
  void Settle(RoomPeer& from, RoomPeer& to) {
    // Counted first, so that an earlier Settle between the same two isn't taken for this one. Both
    // have to be in the same room, as calls don't leave it.
    const size_t before = to.Heard("Settle").size();
    from.Call(1, "Settle");
    Await([&] { return to.Heard("Settle").size() > before; });
  }
  void AwaitList(RoomPeer& peer, const std::string& expected) {
    Await([&] {
      if (!peer.roomList) return false;
      std::string list;
      for (const RoomInfo& room : *peer.roomList) {
        // A closed room gets an x: "A2x B1 " is A with two players, closed, and B with one, open.
        // The order of the rooms counts as well.
        list += room.name + std::to_string(room.playerCount) + (room.isOpen ? " " : "x ");
      }
      return list == expected;
    });
  }

  // The order of these members matters: the address asks the server for its port, and the peers,
  // declared last, are destroyed first.
  std::unique_ptr<RoomServer> server = RoomServer::Start({}, 8);
  const NetAddress address{"127.0.0.1", server->Port()};
  // A list, since the tests hold references to peers while more are added, which a vector could
  // move.
  std::list<RoomPeer> peers;
};

TEST_F(RoomServerTest, TheLobbyAlwaysGetsTheWholeList) {
  RoomPeer& a = Create("A");
  RoomPeer& watcher = Connect();
  watcher.client.JoinLobby();
  AwaitList(watcher, "A1 ");
  RoomPeer& b = Create("B");
  Join("A");
  AwaitList(watcher, "A2 B1 ");
  // Closed but still visible; with both flags false the room leaves the list. B goes when its one
  // player does.
  a.client.SetRoomFlags(false, true);
  AwaitList(watcher, "A2x B1 ");
  a.client.SetRoomFlags(false, false);
  b.client.LeaveRoom();
  AwaitList(watcher, "");

  // Forgetting the old list makes the wait below depend on a new one: joining the lobby again has
  // to send the list even if it is empty.
  watcher.roomList.reset();
  watcher.client.JoinLobby();
  AwaitList(watcher, "");
}

TEST_F(RoomServerTest, RefusesJoinsWithTheReason) {
  Create("Full", {.maxPlayers = 1});
  Create("Closed", {.isOpen = false});
  EXPECT_EQ(Create("Full").refusal, JoinRefusal::NameTaken);
  EXPECT_EQ(Join("Full").refusal, JoinRefusal::RoomFull);
  EXPECT_EQ(Join("Closed").refusal, JoinRefusal::RoomClosed);
  EXPECT_EQ(Join("Other").refusal, JoinRefusal::NoSuchRoom);
  // The room exists and is full, but for a client of another version it isn't there at all.
  EXPECT_EQ(Join("Full", "2").refusal, JoinRefusal::NoSuchRoom);
}

TEST_F(RoomServerTest, AFullServerSaysSoAndTakesTheNextOnceThereIsRoom) {
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Connect().client.IsConnected());
  EXPECT_EQ(Connect().disconnected, DisconnectCause::ServerFull);
  // The first peer held one of the eight places, which its destruction frees. The one just refused
  // held none.
  peers.pop_front();
  EXPECT_TRUE(Connect().client.IsConnected());
}

TEST_F(RoomServerTest, StampsTheSenderAndDropsWhatItMayNotSay) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  RoomPeer& neighbour = Create("B");
  Join("B");

  // Aimed at a view in the other room. Had it crossed over, it would be the master's first call,
  // in place of "Forged" below.
  neighbour.Call(master.View(), "FromNextDoor");
  Settle(neighbour, peers.back());
  // The guest claims to be the master, and the call must arrive with the guest's own number
  // instead.
  guest.client.Relay(CallMsg{{master.Actor()}, 1, "Forged", {}});
  guest.Spawn(master.View(), "Foreign");
  guest.client.Relay(DespawnMsg{{}, master.View()});
  // One view of each player: the guest's own is passed on, the master's is taken out.
  guest.client.Relay(StateMsg{{}, 0, {{master.View(), {1}}, {guest.View(), {2}}}});
  // Loading a scene and naming the master are the master's to do, so neither request may have an
  // effect.
  guest.client.RequestScene("Mine");
  guest.client.SetMaster(*guest.client.LocalPlayer());
  Settle(guest, master);
  Settle(master, guest);
  Settle(guest, master);

  EXPECT_EQ(master.calls.at(0).name, "Forged");
  EXPECT_EQ(master.calls[0].sender, guest.Actor());
  EXPECT_TRUE(master.spawns.empty() && master.despawns.empty() && master.scenes.empty());
  ASSERT_EQ(master.states.at(0).views.size(), 1u);
  EXPECT_EQ(master.states[0].views[0].view, guest.View());
  EXPECT_TRUE(master.client.IsMaster());
}

TEST_F(RoomServerTest, AnotherPlayerMayOnlyAddAMissingProperty) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  guest.SetProperty("Pick", "1");
  guest.SetProperty("Pick", "2");
  Settle(guest, master);

  const PlayerRef copy = master.client.CurrentRoom()->FindPlayer(guest.Actor());
  // The master tries to set "Pick" back to "0" and to add "Team". The guest has a "Pick" of its
  // own, so just "Team" is taken, and the master's copy has to return to "2".
  copy->properties = {{"Pick", "0"}, {"Team", "red"}};
  master.client.PublishProperties(*copy);
  Settle(master, guest);
  Settle(guest, master);
  const Properties expected{{"Pick", "2"}, {"Team", "red"}};
  EXPECT_EQ(guest.client.LocalPlayer()->properties, expected);
  EXPECT_EQ(copy->properties, expected);

  guest.client.LeaveRoom();
  guest.client.JoinRoom("A");
  // The count of rooms left tells the new stay from the old one, which would also have a current
  // room.
  Await([&] { return guest.roomsLeft == 1 && guest.client.CurrentRoom(); });
  EXPECT_TRUE(guest.client.LocalPlayer()->properties.empty());
}

// Others may fill a table only so far, so that its owner's next key of its own always fits.
TEST_F(RoomServerTest, AFullTableIsAlwaysItsOwnersDoing) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  Properties many;
  for (size_t i = 0; i < kMaxProperties; ++i) many["Given" + std::to_string(i)] = "x";
  const PlayerRef copy = master.client.CurrentRoom()->FindPlayer(guest.Actor());
  // More than others may give: the surplus is dropped. The guest's room properties below are
  // dropped altogether, as it isn't the master.
  master.client.OfferProperties(*copy, many);
  guest.client.CurrentRoom()->options.properties = many;
  guest.client.PublishRoomProperties();
  Settle(master, guest);
  Settle(guest, master);
  EXPECT_EQ(guest.client.LocalPlayer()->properties.size(), kMaxGivenProperties);
  EXPECT_TRUE(master.client.CurrentRoom()->options.properties.empty());

  // As many new keys as are left up to kMaxProperties. Plain numbers can't meet the "Given" keys,
  // so each one adds to the table instead of replacing something.
  for (size_t i = kMaxGivenProperties; i < kMaxProperties; ++i)
    guest.SetProperty(std::to_string(i), "");
  master.client.CurrentRoom()->options.properties = many;
  master.client.PublishRoomProperties();
  Settle(guest, master);
  Settle(master, guest);
  EXPECT_EQ(copy->properties.size(), kMaxProperties);
  EXPECT_EQ(guest.client.CurrentRoom()->options.properties, many);
  EXPECT_FALSE(guest.disconnected || master.disconnected);
}

TEST_F(RoomServerTest, AClientThatKeepsEnteringRoomsIsToldToWait) {
  Create("A", {.maxPlayers = 16});
  RoomPeer& guest = Join("A");
  // Joining above was the first entry, so counting from 1 uses up the burst exactly, and the next
  // entry is one too many.
  for (int entry = 1; entry < RoomService::kRoomEntryBurst; ++entry) {
    guest.client.LeaveRoom();
    guest.client.JoinRoom("A");
    Await([&] { return guest.roomsLeft == entry && guest.client.CurrentRoom(); });
  }
  guest.client.LeaveRoom();
  guest.client.JoinRoom("A");
  guest.client.CreateRoom("B", {});
  Await([&] { return guest.refusal.has_value(); });
  EXPECT_EQ(guest.refusal, JoinRefusal::TooOften);
  EXPECT_FALSE(guest.client.CurrentRoom());
  EXPECT_TRUE(guest.client.IsConnected());
}

TEST_F(RoomServerTest, ASceneLoadsOnceAndOnlyAfterEveryonesLastWords) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  guest.SetProperty("Ready", "Yes");
  Settle(guest, master);

  master.client.RequestScene("Match");
  master.client.RequestScene("Match");
  // The guest isn't polled here, so it can't answer, and the server may not start the scene
  // without it. The second request must not lead to a second load either.
  for (int i = 0; i < 20; ++i) {
    master.client.Poll();
    server->Poll();
  }
  EXPECT_TRUE(master.scenes.empty());

  // Published before the guest is polled again, so the change goes out ahead of its answer, and
  // the master must have it by the time the scene loads.
  guest.client.LocalPlayer()->properties.clear();
  guest.client.PublishProperties(*guest.client.LocalPlayer());
  Await([&] { return !master.scenes.empty(); });
  EXPECT_TRUE(master.client.CurrentRoom()->FindPlayer(guest.Actor())->properties.empty());
  Settle(master, guest);
  EXPECT_THAT(master.scenes, ElementsAre("Match"));
  EXPECT_THAT(guest.scenes, ElementsAre("Match"));
}

// Each load has every player build a scene, so a master can't have them do nothing else.
TEST_F(RoomServerTest, AMasterThatKeepsLoadingScenesIsHeldBack) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  for (size_t load = 1; load <= RoomService::kSceneLoadBurst; ++load) {
    master.client.RequestScene("Match");
    // Waiting for both players after each load keeps the requests apart, so that each counts as a
    // load of its own.
    Await([&] { return guest.scenes.size() == load && master.scenes.size() == load; });
  }
  master.client.RequestScene("Match");
  // There is no event to wait for when nothing should happen, so a number of rounds gives the
  // extra request time to get through.
  for (int i = 0; i < 50; ++i) {
    master.client.Poll();
    server->Poll();
    guest.client.Poll();
  }
  EXPECT_EQ(guest.scenes.size(), size_t(RoomService::kSceneLoadBurst));
  EXPECT_TRUE(guest.client.IsConnected() && master.client.IsConnected());
}

TEST_F(RoomServerTest, TheOneWhoStaysBecomesMasterAndCanLeaveEvenWithoutAServer) {
  Create("A");
  RoomPeer& guest = Join("A");
  // Destroys the master's client without its leaving the room first. The guest's reference stays
  // good, as the peers are in a list.
  peers.pop_front();
  Await([&] { return guest.client.IsMaster(); });
  EXPECT_EQ(guest.client.PlayerCount(), 1);

  server.reset();
  Await([&] { return guest.disconnected.has_value(); });
  EXPECT_EQ(guest.disconnected, DisconnectCause::ServerStopped);
  // No server is left to confirm this, yet the client has to report the room as left.
  guest.client.LeaveRoom();
  Await([&] { return guest.roomsLeft == 1; });
}

TEST_F(RoomServerTest, DropsABadClientAndNobodyElse) {
  RoomPeer& master = Create("A");
  RoomPeer& guest = Join("A");
  const Bytes hello = Encode(HelloMsg{"1"});
  // Twice the burst, opened by a proper hello, so that the number of messages is at fault and not
  // a missing greeting.
  std::vector<Bytes> flood(2 * RoomService::kMessageBurst, Encode(RollCallMsg{}));
  flood[0] = hello;
  // The hello has to come first, so joining the lobby without it is a bad message. The oversized
  // packet follows a hello for that reason, and is one byte over the limit.
  const struct {
    uint32_t protocol;
    std::vector<Bytes> packets;
    DisconnectCause cause;
  } cases[] = {
      {0, {}, DisconnectCause::WrongProtocol},
      {kRoomProtocol, {{0xff, 0xff}}, DisconnectCause::BadMessage},
      {kRoomProtocol, {Encode(JoinLobbyMsg{})}, DisconnectCause::BadMessage},
      {kRoomProtocol, {hello, Bytes(kMaxClientMessageBytes + 1)}, DisconnectCause::BadMessage},
      {kRoomProtocol, flood, DisconnectCause::Flooding},
  };
  for (const auto& [protocol, packets, cause] : cases) {
    // A bare host in place of a RoomPeer, to send bytes and a protocol number of the test's
    // choosing.
    const auto rogue = UdpHost::Dial(1, kMaxServerMessageBytes);
    rogue->Connect(address, protocol);
    std::optional<DisconnectCause> told;
    const UdpHost::Handlers handlers{[&](int peer, uint32_t) {
                                       for (const Bytes& packet : packets)
                                         rogue->Send(peer, packet, Delivery::Reliable);
                                     },
                                     [](int, std::span<const uint8_t>) {},
                                     [&](int, DisconnectCause why) { told = why; }};
    // The condition does the rogue's polling, since Await knows nothing of it.
    Await([&] {
      rogue->Poll(handlers);
      return told.has_value();
    });
    EXPECT_EQ(told, cause);
    // After each rogue the other two must still reach one another.
    Settle(master, guest);
  }
}

}  // namespace
}  // namespace brumax
