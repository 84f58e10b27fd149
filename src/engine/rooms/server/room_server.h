// The room service on a UDP socket. It has no thread: its owner polls it, be that the loop of
// brumax-rooms or the game's frame.
#pragma once

#include "engine/rooms/server/room_service.h"
#include "engine/rooms/wire/codec.h"

namespace brumax {

class RoomServer : private ClientLink {
 public:
  using Logger = std::function<void(const std::string& line)>;

  // Null if the address can't be had, as when another server already has it.
  static std::unique_ptr<RoomServer> Start(const NetAddress& address,
                                           int maxClients = kMaxServerClients, Logger log = {});

  RoomServer(std::unique_ptr<UdpHost> host, int maxClients, Logger log);
  // Tells the clients that the server has stopped.
  ~RoomServer() override;

  void Poll(int waitMs = 0);

  uint16_t Port() const { return host->Port(); }
  int RoomCount() const { return service.RoomCount(); }

 private:
  void Send(ClientId client, std::span<const uint8_t> packet, Delivery delivery) override;
  void Dismiss(ClientId client, DisconnectCause cause) override;
  void Note(const std::string& line) override;
  void ExpelStalledReaders();

  std::unique_ptr<UdpHost> host;
  Logger log;
  RoomService service;
  int64_t nextBacklogCheckMs = 0;
};

}  // namespace brumax
