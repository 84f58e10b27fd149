// One UDP socket with connections to other hosts, over which packets go reliably and in order, or
// unreliably. Nothing happens on the wire except inside Poll and Flush.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/rooms/room_types.h"

struct _ENetHost;

namespace brumax {

struct NetAddress {
  std::string host = "127.0.0.1";
  uint16_t port = 0;

  // Reads "HOST:PORT".
  static std::optional<NetAddress> Parse(const std::string& text);
  bool IsLoopback() const;
};

enum class Delivery { Reliable, Unreliable };

// Milliseconds on a steady clock, from the first time it is asked.
int64_t NetClockMs();

class UdpHost {
 public:
  // A connection's slot, from 0. It is used again after the connection has ended.
  using Peer = int;

  struct Handlers {
    std::function<void(Peer, uint32_t protocol)> connected;
    std::function<void(Peer, std::span<const uint8_t>)> received;
    std::function<void(Peer, DisconnectCause)> disconnected;
  };

  // Null if the address can't be had. Port 0 takes any free port.
  static std::unique_ptr<UdpHost> Listen(const NetAddress& address, int maxPeers,
                                         size_t maxPacketBytes);
  // A host that only makes connections.
  static std::unique_ptr<UdpHost> Dial(int maxPeers, size_t maxPacketBytes);

  explicit UdpHost(_ENetHost* host) : host(host) {}
  UdpHost(const UdpHost&) = delete;
  UdpHost& operator=(const UdpHost&) = delete;
  ~UdpHost();

  // Empty if the name doesn't resolve. Otherwise Poll reports `connected` or `disconnected`.
  std::optional<Peer> Connect(const NetAddress& address, uint32_t protocol);
  void Send(Peer peer, std::span<const uint8_t> packet, Delivery delivery);
  // Ends the connection at once, with one unconfirmed notice to the other end and none to Poll.
  void Drop(Peer peer, DisconnectCause cause);
  // Ends the connection and repeats the notice until it is confirmed; Poll then reports it.
  void Dismiss(Peer peer, DisconnectCause cause);

  // Reports what has arrived, waiting up to `waitMs` for the first of it.
  void Poll(const Handlers& handlers, int waitMs = 0);
  void Flush();

  uint16_t Port() const;
  std::string AddressOf(Peer peer) const;
  int RoundTripMs(Peer peer) const;
  // The packets and fragments that the peer has yet to take.
  size_t Backlog(Peer peer) const;
  // Both directions together, IP and UDP headers included.
  uint64_t TrafficBytes() const;

 private:
  _ENetHost* host;
};

}  // namespace brumax
