// fuzz_rooms [INPUTS [SEED]]: feeds mutated messages from a handful of clients to the decoder and
// the room service. Besides what the sanitizers find, it stops when
//  - a decoded message doesn't survive being encoded and decoded again,
//  - the service sends something that doesn't decode, or sends to a client that is gone,
//  - a relayed message has a false sender or reaches another room,
//  - a room outlives its last client,
//  - a client enters rooms more often than the service allows,
//  - another player changes a player's property or fills its table beyond kMaxGivenProperties, or
//  - a message that a client writes, however much it is asked to put in it, doesn't decode or is
//    too long to send.
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <random>

#include "engine/rooms/server/room_service.h"
#include "engine/rooms/wire/codec.h"

namespace brumax {
namespace {

constexpr int kClients = 6;
constexpr int kInputsPerService = 2000;
// Over any span of this many entries' time, a client enters at most the burst and that many more.
constexpr int kEntrySpans = 10;
// A client that mostly comes and goes.
constexpr int kChurner = 4;

class Mutator {
 public:
  explicit Mutator(unsigned seed) : random(seed) {}

  int Below(size_t limit) { return static_cast<int>(random() % limit); }

  // Well formed, and likely to mean something to a client with this actor number and epoch.
  RoomMessage Plausible(int actor, int epoch) {
    const SceneMsg stamp{Below(4), Below(8) ? epoch : Below(3)};
    const int someone = Below(2) ? actor : Below(5);
    const int view = someone * kViewIdsPerPlayer + Below(3);
    const NetValues values{true, -7, 2.5f, glm::vec2(1, -1)};
    const RoomOptions options{Below(8) > 0, Below(8) > 0, Below(6), Below(2) > 0, Table()};
    const RoomPlayer player{someone, "Zoë", "u1", Table()};
    if (Below(100) == 0) return HelloMsg{"1"};
    if (Below(100) == 0) return RoomListMsg{{{"a", 1, 2}, {"b", 2, 2}}};
    if (Below(100) == 0) return JoinedRoomMsg{"a", options, {player, player}, actor, 1, epoch};
    const bool seeksRoom = actor == 0 && Below(4) > 0;
    switch (seeksRoom ? Below(5) : Below(32)) {
      case 0:
      case 1:
        return CreateRoomMsg{"Ann", Word(2), options};
      case 2:
      case 3:
      case 4:
        return JoinRoomMsg{"Bo", Word(2)};
      case 5:
        return JoinLobbyMsg{};
      case 6:
        return LeaveRoomMsg{};
      case 7:
        return RoomFlagsMsg{Below(4) > 0, Below(2) > 0};
      case 8:
        return MasterMsg{someone};
      case 9:
      case 10:
        return PlayerPropertiesMsg{Below(4), someone, Table()};
      case 11:
        return RoomPropertiesMsg{Table()};
      case 12:
      case 13:
        return LoadSceneMsg{stamp.epoch, "Scene"};
      case 14:
      case 15:
      case 16:
        return RollCallMsg{};
      case 17:
      case 18:
        return SpawnMsg{stamp, view, "Thing", {1, 2, 0}, {0, 0, 0, 1}, 0, values};
      case 19:
        return DespawnMsg{stamp, view};
      case 20:
      case 21:
        return StateMsg{stamp, Below(99999), {{view, {1, 2, 3}}, {1001, {}}}};
      default:
        return CallMsg{stamp, view, "Call", values};
    }
  }

  // Over every limit that the game could ask a client to break.
  RoomMessage Oversized() {
    const std::string longest(Below(3) * kMaxPropertyBytes + Below(9), Below(2) ? '\n' : 'x');
    Properties full;
    for (int size = Below(3 * kMaxProperties); size > 0; --size) {
      full[Word(26) + longest.substr(Below(longest.size() + 1))] = longest;
    }
    const NetValues values(Below(3 * kMaxArguments), Below(2) ? NetValue(NAN) : NetValue(INFINITY));
    const SceneMsg stamp{-Below(3), Below(2) - 1};
    switch (Below(6)) {
      case 0:
        return CreateRoomMsg{longest, "\xc3" + longest, {.maxPlayers = 99, .properties = full}};
      case 1:
        return PlayerPropertiesMsg{-1, Below(5), full};
      case 2:
        return RoomPropertiesMsg{full};
      case 3:
        return CallMsg{stamp, -Below(2), longest, values};
      case 4:
        return SpawnMsg{stamp, 1001, longest, {NAN, 0, INFINITY}, {NAN, 0, 0, 1}, 300, values};
      default:
        return StateMsg{stamp, -1, std::vector<ViewState>(Below(100), {-1, Bytes(Below(60))})};
    }
  }

  void Mutate(Bytes& bytes) {
    static constexpr std::array<uint8_t, 8> kEdges{0, 1, 0x10, 0x41, 0x7f, 0x80, 0xc0, 0xff};
    for (int edits = 1 + Below(3); edits > 0 && !bytes.empty(); --edits) {
      const auto at = bytes.begin() + Below(bytes.size());
      const uint8_t edge = kEdges[Below(kEdges.size())];
      switch (Below(8)) {
        case 0:
          *at ^= 1 << Below(8);
          break;
        case 1:
          *at = Below(256);
          break;
        case 2:
          *at = edge;
          break;
        case 3:
          bytes.erase(at);
          break;
        case 4:
          bytes.erase(at, bytes.end());
          break;
        case 5:
          bytes.insert(at, 1 + Below(Below(50) ? 5 : 5000), edge);
          break;
        case 6:
          bytes[0] = Below(std::variant_size_v<RoomMessage>);
          break;
        default: {
          const Bytes other = Encode(Plausible(1, 0));
          bytes.erase(at, bytes.end());
          bytes.insert(bytes.end(), other.begin() + Below(other.size()), other.end());
        }
      }
    }
  }

 private:
  std::string Word(int choices) { return std::string(Below(20) > 0, 'a' + Below(choices)); }
  Properties Table() {
    Properties table;
    for (int size = Below(Below(10) ? 3 : kMaxProperties); size > 0; --size) {
      table[Word(26)] = Word(2);
    }
    return table;
  }

  std::mt19937 random;
};

struct Totals {
  long decoded = 0;
  long relayed = 0;
  long sceneLoads = 0;
};

// One service, and what its clients have been told.
class Trial : ClientLink {
 public:
  Trial(Mutator& mutator, Totals& totals) : mutator(mutator), totals(totals) {}

  void FeedOne() {
    speaker = mutator.Below(kClients);
    Seen& client = seen[speaker];
    RoomMessage message = mutator.Plausible(client.actor, client.epoch);
    if (!client.connected) {
      client.connected = true;
      service.Connected(speaker, mutator.Below(50) ? kRoomProtocol : 0, "fuzz");
      if (mutator.Below(20)) message = HelloMsg{mutator.Below(8) ? "1" : "2"};
    }
    if (speaker == kChurner && mutator.Below(2)) {
      message = client.actor ? RoomMessage(LeaveRoomMsg{})
                             : JoinRoomMsg{"Cy", mutator.Below(2) ? "a" : "b"};
    }
    if (mutator.Below(40) == 0) {
      message = mutator.Oversized();
      input = Encode(message);
      Require(Decode(input) && input.size() <= kMaxClientMessageBytes, "a client wrote too much");
    }
    input = Encode(message);
    // Half the clients are mostly honest, or no room would last long enough to be attacked.
    if (mutator.Below(100) < (speaker % 2 ? 75 : 2)) mutator.Mutate(input);

    if (const auto decoded = Decode(input)) {
      ++totals.decoded;
      const Bytes canonical = Encode(*decoded);
      const auto again = Decode(canonical);
      Require(again && Encode(*again) == canonical, "the round trip changed a message");
    }
    service.Received(speaker, input);
    if (mutator.Below(300) == 0) HangUp(speaker);
    service.Tick(nowMs += mutator.Below(500) ? mutator.Below(20) : 20'000);
  }

  void Finish() {
    for (int id = 0; id < kClients; ++id) HangUp(id);
    Require(service.RoomCount() == 0 && service.Clients().empty(), "something outlived its client");
  }

 private:
  struct Seen {
    bool connected = false;
    std::string room;
    int actor = 0;
    int epoch = 0;
    std::deque<int64_t> entries;       // When it entered its rooms, of late.
    std::map<int, Properties> tables;  // The players' tables, as it was told them.
  };

  void Send(ClientId to, std::span<const uint8_t> packet, Delivery) override {
    const auto message = Decode(packet);
    Require(message && seen[to].connected, "the service sent rubbish, or to nobody");
    std::visit([&](const auto& content) { Check(seen[to], content); }, *message);
  }

  template <class Message>
  void Check(Seen& to, const Message& message) {
    if constexpr (std::is_same_v<Message, JoinedRoomMsg>) {
      to.room = message.name;
      to.actor = message.actor;
      to.epoch = message.epoch;
      to.tables.clear();
      for (const RoomPlayer& player : message.players)
        to.tables[player.actorNumber] = player.properties;
      CountEntry(to);
    } else if constexpr (std::is_same_v<Message, LeaveRoomMsg>) {
      to.room.clear();
      to.actor = to.epoch = 0;
    } else if constexpr (std::is_same_v<Message, PlayerEnteredMsg>) {
      to.tables[message.player.actorNumber] = message.player.properties;
    } else if constexpr (std::is_same_v<Message, PlayerLeftMsg>) {
      to.tables.erase(message.actor);
    } else if constexpr (std::is_same_v<Message, PlayerPropertiesMsg>) {
      CheckGift(to, message);
    } else if constexpr (std::is_same_v<Message, LoadSceneMsg>) {
      ++totals.sceneLoads;
      to.epoch = message.epoch;
    } else if constexpr (std::derived_from<Message, SceneMsg>) {
      ++totals.relayed;
      const Seen& from = seen[speaker];
      Require(from.actor != 0 && message.sender == from.actor, "a false sender");
      Require(to.room == from.room && to.epoch == message.epoch, "a message left its scene");
      if constexpr (std::is_same_v<Message, StateMsg>) {
        for (const ViewState& state : message.views) RequireOwn(state.view);
      } else if constexpr (!std::is_same_v<Message, CallMsg>) {
        RequireOwn(message.view);
      }
    }
  }

  void CountEntry(Seen& to) {
    constexpr int64_t kSpanMs = kEntrySpans * RoomService::kMsPerRoomEntry;
    to.entries.push_back(nowMs);
    while (to.entries.front() <= nowMs - kSpanMs) to.entries.pop_front();
    Require(std::ssize(to.entries) <= RoomService::kRoomEntryBurst + kEntrySpans,
            "a client entered rooms too often");
  }

  // Only the owner's own reports may take a key away, change one or fill the table. Its owner
  // isn't told of its own writes in every room, so only the others' copies are held to it.
  void CheckGift(Seen& to, const PlayerPropertiesMsg& report) {
    Properties& known = to.tables[report.actor];
    if (report.sender != report.actor && to.actor != report.actor) {
      const bool kept = std::ranges::all_of(known, [&](const auto& entry) {
        const auto now = report.properties.find(entry.first);
        return now != report.properties.end() && now->second == entry.second;
      });
      Require(kept, "another player changed a player's property");
      Require(report.properties.size() <= std::max(kMaxGivenProperties, known.size()),
              "another player filled a table");
    }
    known = report.properties;
  }

  void RequireOwn(int view) { Require(OwnerOfView(view) == seen[speaker].actor, "a foreign view"); }
  void Dismiss(ClientId client, DisconnectCause) override { seen[client] = {}; }
  void Note(const std::string& line) override {
    Require(line.find('\n') == std::string::npos, "a forged log line");
  }
  void HangUp(ClientId client) {
    seen[client] = {};
    service.Disconnected(client, DisconnectCause::ByClient);
  }
  void Require(bool holds, const char* finding) const {
    if (holds) return;
    fmt::print(stderr, "finding: {}\ninput: {:02x}\n", finding, fmt::join(input, " "));
    std::abort();
  }

  Mutator& mutator;
  Totals& totals;
  RoomService service{*this, kClients - 1};
  std::array<Seen, kClients> seen;
  ClientId speaker = 0;
  Bytes input;
  int64_t nowMs = 0;
};

}  // namespace
}  // namespace brumax

int main(int argc, char** argv) {
  using namespace brumax;
  const long inputs = argc > 1 ? std::stol(argv[1]) : 50'000;
  Mutator mutator(argc > 2 ? std::stoi(argv[2]) : 1);
  Totals totals;
  for (long done = 0; done < inputs;) {
    Trial trial(mutator, totals);
    for (int i = 0; i < kInputsPerService && done < inputs; ++i, ++done) trial.FeedOne();
    trial.Finish();
  }
  fmt::print("{} inputs, no finding: {} decoded, {} relayed, {} scene loads\n", inputs,
             totals.decoded, totals.relayed, totals.sceneLoads);
  // A run that never got into a room has shown nothing.
  return totals.relayed > 0 ? 0 : 1;
}
