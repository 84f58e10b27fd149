/*
 * Sends messages as the other player and picks out recorded calls by name, and supplies the wait
 * that networked tests share.
 */
#include "support/room_peer.h"

#include <thread>

namespace brumax {

void RoomPeer::Call(int view, std::string_view name, NetValues arguments) {
  client.Relay(CallMsg{{}, view, std::string(name), std::move(arguments)});
}

void RoomPeer::Spawn(int view, std::string templateName, glm::vec2 place, NetValues data) {
  client.Relay(
      SpawnMsg{{}, view, std::move(templateName), {place, 0}, {0, 0, 0, 1}, 0, std::move(data)});
}

void RoomPeer::SetProperty(const std::string& key, const std::string& value) {
  // The local copy changes first, because publishing is handed that same player.
  client.LocalPlayer()->properties[key] = value;
  client.PublishProperties(*client.LocalPlayer());
}

std::vector<NetValues> RoomPeer::Heard(std::string_view name) const {
  std::vector<NetValues> heard;
  for (const CallMsg& call : calls) {
    if (call.name == name) heard.push_back(call.arguments);
  }
  return heard;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  constexpr int64_t kPatienceMs = 30'000;
  // `done` is tested before each step and before the deadline, so a condition that already holds
  // runs no step, and one met late still counts. The naps leave time to other threads.
  for (const int64_t deadline = NetClockMs() + kPatienceMs; !done(); step()) {
    if (NetClockMs() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace brumax
