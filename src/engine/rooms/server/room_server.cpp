#include "engine/rooms/server/room_server.h"

#include <algorithm>

namespace brumax {
namespace {

// Connections beyond the limit, held just long enough to be told that the server is full.
constexpr int kSparePeers = 31;
// The transport ignores a packet above its own limit, and its sender then times out. Up to here
// an oversized message gets as far as the service, which says why it is refused.
constexpr size_t kMaxPacketBytes = 4 * kMaxClientMessageBytes;
constexpr size_t kMaxBacklog = 8192;
constexpr int64_t kBacklogCheckEveryMs = 1000;
constexpr int64_t kLastWordsMs = 250;

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Start(const NetAddress& address, int maxClients,
                                              Logger log) {
  auto host = UdpHost::Listen(address, maxClients + kSparePeers, kMaxPacketBytes);
  return host ? std::make_unique<RoomServer>(std::move(host), maxClients, std::move(log)) : nullptr;
}

RoomServer::RoomServer(std::unique_ptr<UdpHost> host, int maxClients, Logger log)
    : host(std::move(host)), log(std::move(log)), service(*this, maxClients) {}

RoomServer::~RoomServer() {
  // The notice would make a client discard what it hasn't read yet.
  const int64_t deadline = NetClockMs() + kLastWordsMs;
  const auto isBehind = [this](ClientId client) { return host->Backlog(client) > 0; };
  do {
    Poll(1);
  } while (NetClockMs() < deadline && std::ranges::any_of(service.Clients(), isBehind));
  for (const ClientId client : service.Clients()) {
    host->Drop(client, DisconnectCause::ServerStopped);
  }
}

void RoomServer::Poll(int waitMs) {
  service.Tick(NetClockMs());
  ExpelStalledReaders();
  const UdpHost::Handlers handlers{
      [this](ClientId id, uint32_t protocol) {
        service.Connected(id, protocol, host->AddressOf(id));
      },
      [this](ClientId id, std::span<const uint8_t> packet) { service.Received(id, packet); },
      [this](ClientId id, DisconnectCause cause) { service.Disconnected(id, cause); }};
  host->Poll(handlers, waitMs);
}

// A client that keeps its connection alive but takes next to nothing would fill our memory.
void RoomServer::ExpelStalledReaders() {
  if (NetClockMs() < nextBacklogCheckMs) return;
  nextBacklogCheckMs = NetClockMs() + kBacklogCheckEveryMs;
  for (const ClientId client : service.Clients()) {
    if (host->Backlog(client) > kMaxBacklog) service.Expel(client, DisconnectCause::Timeout);
  }
}

void RoomServer::Send(ClientId client, std::span<const uint8_t> packet, Delivery delivery) {
  host->Send(client, packet, delivery);
}

void RoomServer::Dismiss(ClientId client, DisconnectCause cause) { host->Dismiss(client, cause); }

void RoomServer::Note(const std::string& line) {
  if (log) log(line);
}

}  // namespace brumax
