// How many rooms of two clients, each sending 20 updates a second, one server carries while 99% of
// the updates reach the other client within 20 ms. The server runs on one thread and the clients
// on two more, over loopback; the delay includes the clients' own, and a lost update counts as
// late.
#include <chrono>
#include <cstring>
#include <future>
#include <thread>

#include "bench/bench.h"
#include "engine/rooms/server/room_server.h"

namespace brumax {
namespace {

constexpr double kUpdateMs = 50;
constexpr double kLimitMs = 20;
constexpr double kLostMs = 1000;
constexpr double kJoinWithinMs = 20'000;
constexpr double kWarmUpMs = 1000, kMeasureMs = 4000, kDrainMs = 200;
constexpr int kCrowds = 2;
constexpr int kTries = 2;  // Something else on the machine can spoil one.

double NowMs() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

// Many clients on one socket. The server sees, and answers, each by itself.
class Crowd {
 public:
  Crowd(uint16_t port, int firstRoom, int rooms)
      : host(UdpHost::Dial(2 * rooms, kMaxServerMessageBytes)),
        actors(2 * rooms),
        firstRoom(firstRoom) {
    for (size_t i = 0; i < actors.size(); ++i) host->Connect({"127.0.0.1", port}, kRoomProtocol);
  }

  void Join() {
    const double deadline = NowMs() + kJoinWithinMs;
    while (seated < actors.size() && NowMs() < deadline) host->Poll(handlers, 1);
  }

  // The delay of every update sent in the measured stretch.
  std::vector<double> Play(double startMs) {
    measureFrom = startMs + kWarmUpMs;
    const double endMs = measureFrom + kMeasureMs, gapMs = kUpdateMs / double(actors.size());
    size_t sent = 0, measured = 0;
    while (NowMs() < endMs + kDrainMs) {
      for (; startMs + double(sent) * gapMs <= std::min(NowMs(), endMs); ++sent) {
        const double dueMs = startMs + double(sent) * gapMs;
        SendUpdate(int(sent % actors.size()), dueMs);
        measured += dueMs >= measureFrom;
      }
      host->Poll(handlers, 1);
    }
    delays.resize(measured, kLostMs);
    return delays;
  }

 private:
  void Send(int peer, const RoomMessage& message) {
    host->Send(peer, Encode(message), Delivery::Reliable);
  }

  void SendUpdate(int peer, double dueMs) {
    Bytes data(12);  // As long as an avatar's state.
    std::memcpy(data.data(), &dueMs, sizeof dueMs);
    const StateMsg state{{}, 0, {{actors[peer] * kViewIdsPerPlayer + 1, data}}};
    host->Send(peer, Encode(state), Delivery::Unreliable);
  }

  void Received(int peer, const RoomMessage& message) {
    if (const auto* state = std::get_if<StateMsg>(&message)) {
      double dueMs = 0;
      std::memcpy(&dueMs, state->views[0].data.data(), sizeof dueMs);
      if (dueMs >= measureFrom) delays.push_back(NowMs() - dueMs);
    } else if (const auto* joined = std::get_if<JoinedRoomMsg>(&message)) {
      actors[peer] = joined->actor;
      ++seated;
    } else if (std::holds_alternative<WelcomeMsg>(message)) {
      Send(peer, CreateRoomMsg{"Player", RoomName(peer), {}});
    } else if (std::holds_alternative<JoinRefusedMsg>(message)) {
      Send(peer, JoinRoomMsg{"Player", RoomName(peer)});  // The partner was first.
    }
  }

  std::string RoomName(int peer) const { return std::to_string(firstRoom + peer / 2); }

  std::unique_ptr<UdpHost> host;
  std::vector<int> actors;
  int firstRoom;
  size_t seated = 0;
  double measureFrom = 0;
  std::vector<double> delays;
  const UdpHost::Handlers handlers{
      [this](int peer, uint32_t) { Send(peer, HelloMsg{"bench"}); },
      [this](int peer, std::span<const uint8_t> packet) { Received(peer, Decode(packet).value()); },
      [](int, DisconnectCause) {}};
};

double DelayAt(int rooms) {
  const auto server = RoomServer::Start({});
  const uint16_t port = server->Port();
  const std::jthread serving([&](std::stop_token stop) {
    while (!stop.stop_requested()) server->Poll(10);
  });

  std::vector<std::unique_ptr<Crowd>> crowds;
  for (int i = 0; i < kCrowds; ++i) {
    crowds.push_back(std::make_unique<Crowd>(port, i * rooms, rooms / kCrowds));
    crowds.back()->Join();
  }
  std::vector<std::future<std::vector<double>>> runs;
  for (auto& crowd : crowds) {
    runs.push_back(std::async(std::launch::async, &Crowd::Play, crowd.get(), NowMs()));
  }
  std::vector<double> delays;
  for (auto& run : runs) std::ranges::copy(run.get(), std::back_inserter(delays));
  return Percentile(std::move(delays), 0.99);
}

const Benchmark kRoomsHeld("rooms_held", [] {
  int held = 0;
  double heldDelay = 0;
  for (const int rooms : {250, 500, 1000, 1500, 2000}) {
    double delay = kLostMs;
    for (int i = 0; i < kTries && delay >= kLimitMs; ++i) delay = DelayAt(rooms);
    if (delay >= kLimitMs) break;
    held = rooms;
    heldDelay = delay;
  }
  Report("rooms_held", held, "rooms");
  Report("rooms_held_delay_p99", heldDelay, "ms");
});

}  // namespace
}  // namespace brumax
