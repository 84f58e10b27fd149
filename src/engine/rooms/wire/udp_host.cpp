/*
 * Wraps one ENet host, listening or dialling, and names each connection by its index in ENet's
 * peer array. Listen and Dial get the host from CreateHost, which limits what may arrive, and the
 * UdpHost then owns it. Connect, Send and Dismiss queue work that a later Poll or Flush puts on
 * the wire, while Poll also turns ENet's events into calls of the handlers.
 */
#include "engine/rooms/wire/udp_host.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace brumax {
namespace {

constexpr size_t kChannels = 2;
// Long enough to sit out a slow scene load, short enough that nobody fights a ghost for long.
constexpr enet_uint32 kSilenceMs = 10'000;
constexpr int kServerSocketBytes = 4 * 1024 * 1024;
// Multiplied by the packet limit, this bounds the data that ENet holds for a peer: 64 packets of
// 4096 bytes make 262,144 bytes.
constexpr size_t kMaxWaitingPackets = 64;
// A flood must not keep Poll from returning.
constexpr int kMaxEventsPerPoll = 4096;
// 20 bytes of IPv4 header and 8 of UDP header.
constexpr uint64_t kDatagramHeaderBytes = 28;

// Looking up a host name can block the caller.
std::optional<ENetAddress> Resolve(const NetAddress& address) {
  ENetAddress resolved{0, address.port};
  if (enet_address_set_host(&resolved, address.host.c_str()) != 0) return std::nullopt;
  return resolved;
}

ENetHost* CreateHost(const ENetAddress* address, int maxPeers, size_t maxPacketBytes) {
  // ENet is started once, with the first host. The result is kept, so after a failure every later
  // call returns null as well.
  static const bool ready = enet_initialize() == 0;
  ENetHost* host = ready ? enet_host_create(address, maxPeers, kChannels, 0, 0) : nullptr;
  if (host) {
    host->maximumPacketSize = maxPacketBytes;
    host->maximumWaitingData = maxPacketBytes * kMaxWaitingPackets;
    // All peers of a listening host share one socket, whose buffer has to hold their bursts
    // between two calls of Poll.
    if (maxPeers > 1) enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBytes);
  }
  return host;
}

// Only after the handshake, which fails if the two ends differ in their throttle.
void Tune(ENetPeer* peer) {
  // With equal minimum and maximum the round trip time no longer matters: a reliable packet left
  // unacknowledged for about 10 seconds ends the connection.
  enet_peer_timeout(peer, 0, kSilenceMs, kSilenceMs);
  // Left alone, ENet answers an uneven round trip by discarding unreliable packets itself.
  peer->packetThrottleDeceleration = 0;
}

// The number comes from the other end, so one beyond Flooding, the highest known cause, is
// reported as BadMessage.
DisconnectCause CauseFrom(enet_uint32 data) {
  const bool known = data <= static_cast<enet_uint32>(DisconnectCause::Flooding);
  return known ? static_cast<DisconnectCause>(data) : DisconnectCause::BadMessage;
}

}  // namespace

std::optional<NetAddress> NetAddress::Parse(const std::string& text) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return std::nullopt;
  NetAddress address{text.substr(0, colon)};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
  // "localhost:7777" passes. "localhost:" has no digits, "localhost:70000" doesn't fit 16 bits,
  // "localhost:80x" leaves a rest, and port 0 is refused although Listen takes it.
  if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
  return address;
}

bool NetAddress::IsLoopback() const {
  ENetAddress numeric{};
  // Only numeric addresses and the exact name "localhost" count, so no lookup is made.
  if (enet_address_set_host_ip(&numeric, host.c_str()) != 0) return host == "localhost";
  // ENet keeps the address in network order; once converted, its top byte is the first number, 127
  // in 127.0.0.1.
  return ENET_NET_TO_HOST_32(numeric.host) >> 24 == 127;
}

int64_t NetClockMs() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

std::unique_ptr<UdpHost> UdpHost::Listen(const NetAddress& address, int maxPeers,
                                         size_t maxPacketBytes) {
  const auto resolved = Resolve(address);
  ENetHost* host = resolved ? CreateHost(&*resolved, maxPeers, maxPacketBytes) : nullptr;
  return host ? std::make_unique<UdpHost>(host) : nullptr;
}

std::unique_ptr<UdpHost> UdpHost::Dial(int maxPeers, size_t maxPacketBytes) {
  ENetHost* host = CreateHost(nullptr, maxPeers, maxPacketBytes);
  return host ? std::make_unique<UdpHost>(host) : nullptr;
}

// The other ends get no notice from this and would have to wait out the silence, so end
// connections with Drop or Dismiss first.
UdpHost::~UdpHost() { enet_host_destroy(host); }

std::optional<UdpHost::Peer> UdpHost::Connect(const NetAddress& address, uint32_t protocol) {
  const auto resolved = Resolve(address);
  ENetPeer* peer = resolved ? enet_host_connect(host, &*resolved, kChannels, protocol) : nullptr;
  if (!peer) return std::nullopt;
  // Set before the handshake, so that an unanswered attempt also ends after about 10 seconds.
  enet_peer_timeout(peer, 0, kSilenceMs, kSilenceMs);
  return peer->incomingPeerID;
}

void UdpHost::Send(Peer peer, std::span<const uint8_t> packet, Delivery delivery) {
  const bool reliable = delivery == Delivery::Reliable;
  ENetPacket* copy =
      enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // The one limit serves ENet for both directions, and only what arrives needs it.
  const size_t limit = host->maximumPacketSize;
  // With a limit of 4096, a packet of 100,000 bytes raises it to 100,000 for this one call. It
  // must be put back afterwards, or peers could send packets as large.
  host->maximumPacketSize = std::max(limit, packet.size());
  // Separate channels, so that fresh state doesn't wait behind a call that is being sent again.
  if (enet_peer_send(&host->peers[peer], reliable ? 0 : 1, copy) != 0) enet_packet_destroy(copy);
  host->maximumPacketSize = limit;
}

void UdpHost::Drop(Peer peer, DisconnectCause cause) {
  enet_peer_disconnect_now(&host->peers[peer], static_cast<enet_uint32>(cause));
}

void UdpHost::Dismiss(Peer peer, DisconnectCause cause) {
  // ENet discards what is still queued for the peer, so a last message needs a Flush before this
  // call.
  enet_peer_disconnect(&host->peers[peer], static_cast<enet_uint32>(cause));
}

void UdpHost::Poll(const Handlers& handlers, int waitMs) {
  ENetEvent event;
  for (int count = 0; count < kMaxEventsPerPoll; ++count) {
    // Only the first call waits; the others take what is already there. Events beyond the limit
    // are left for the next Poll.
    if (enet_host_service(host, &event, count == 0 ? waitMs : 0) <= 0) return;
    const Peer peer = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      Tune(event.peer);
      handlers.connected(peer, event.data);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // The span points into ENet's packet, which is destroyed right after, so a handler must copy
      // what it wants to keep.
      handlers.received(peer, {event.packet->data, event.packet->dataLength});
      enet_packet_destroy(event.packet);
    } else {
      handlers.disconnected(peer, CauseFrom(event.data));
    }
  }
}

void UdpHost::Flush() { enet_host_flush(host); }

uint16_t UdpHost::Port() const { return host->address.port; }

std::string UdpHost::AddressOf(Peer peer) const {
  const ENetAddress& address = host->peers[peer].address;
  char ip[64] = "";
  enet_address_get_host_ip(&address, ip, sizeof ip);
  return fmt::format("{}:{}", ip, address.port);
}

int UdpHost::RoundTripMs(Peer peer) const {
  return static_cast<int>(host->peers[peer].roundTripTime);
}

size_t UdpHost::Backlog(Peer peer) const {
  ENetPeer& state = host->peers[peer];
  return enet_list_size(&state.outgoingCommands) + enet_list_size(&state.sentReliableCommands);
}

uint64_t UdpHost::TrafficBytes() const {
  const uint64_t datagrams = uint64_t{host->totalSentPackets} + host->totalReceivedPackets;
  // ENet's counters have 32 bits, so they are widened before adding to keep the sum from wrapping.
  // Ten datagrams with 1000 bytes in all count as 1280.
  return uint64_t{host->totalSentData} + host->totalReceivedData + datagrams * kDatagramHeaderBytes;
}

}  // namespace brumax
