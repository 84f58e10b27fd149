// A bad line between clients and a UDP server on loopback: it delays every datagram and loses some.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

namespace brumax {

class LossyProxy {
 public:
  // `loss` is the share of datagrams lost in each direction.
  LossyProxy(uint16_t serverPort, std::chrono::milliseconds roundTrip, double loss);

  uint16_t Port() const { return port; }
  int Lost() const { return lost; }

 private:
  uint16_t port = 0;
  std::atomic<int> lost = 0;
  std::jthread relay;
};

}  // namespace brumax
