#pragma once

#include <span>

#include "engine/rooms/wire/udp_host.h"

namespace brumax {

using ClientId = UdpHost::Peer;

// The room service's way out: a socket in the server, a recorder in tests and the fuzzer.
class ClientLink {
 public:
  virtual ~ClientLink() = default;
  virtual void Send(ClientId client, std::span<const uint8_t> packet, Delivery delivery) = 0;
  // The service has already forgotten the client.
  virtual void Dismiss(ClientId client, DisconnectCause cause) = 0;
  virtual void Note(const std::string& line) = 0;
};

}  // namespace brumax
