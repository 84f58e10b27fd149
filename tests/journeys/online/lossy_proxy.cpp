/*
 * Relays UDP datagrams between clients and a server on loopback, holding each back for half the
 * round trip and dropping a share of them at random. The constructor opens the front socket,
 * publishes its port and starts a thread that owns everything else. That thread collects what has
 * arrived, decides on each datagram's loss, queues the survivors and sends those that are due. The
 * count of losses is atomic because the thread writes it while a test may read it.
 */
#include "journeys/online/lossy_proxy.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace brumax {
namespace {

using Clock = std::chrono::steady_clock;

sockaddr_in Loopback(uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }

// Returns its port too.
std::pair<int, uint16_t> OpenSocket() {
  // Non-blocking, so that Receive can read until nothing is left. Port 0 lets the system choose a
  // free one, which getsockname then reports.
  const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(opened, generic, size) != 0 || getsockname(opened, generic, &size) != 0) {
    throw std::runtime_error("The proxy has no socket");
  }
  return {opened, ntohs(address.sin_port)};
}

struct Datagram {
  Clock::time_point due;
  int socket;
  uint16_t to;
  std::vector<char> bytes;
};

// The first socket faces the clients. Each client has one more, so that the server tells them
// apart.
class Relay {
 public:
  Relay(int front, uint16_t serverPort) : sockets{{front, POLLIN}}, serverPort(serverPort) {}
  ~Relay() {
    for (const pollfd& each : sockets) close(each.fd);
  }

  // Waits up to a millisecond for traffic, then empties each socket in turn. What reaches the
  // front goes to the server through the sender's own socket; what reaches a client's socket goes
  // back to that client through the front. SocketFor may add to the list during the loop, so the
  // sockets are reached by index and no reference is held.
  std::vector<Datagram> Receive(Clock::time_point due) {
    std::vector<Datagram> received;
    poll(sockets.data(), sockets.size(), 1);
    for (size_t i = 0; i < sockets.size(); ++i) {
      char buffer[4096];
      sockaddr_in from{};
      socklen_t size = sizeof from;
      auto* generic = reinterpret_cast<sockaddr*>(&from);
      for (ssize_t n;
           (n = recvfrom(sockets[i].fd, buffer, sizeof buffer, 0, generic, &size)) > 0;) {
        received.push_back({due,
                            i == 0 ? SocketFor(ntohs(from.sin_port)) : sockets[0].fd,
                            i == 0 ? serverPort : clients[i],
                            {buffer, buffer + n}});
      }
    }
    return received;
  }

 private:
  int SocketFor(uint16_t client) {
    const size_t index = std::ranges::find(clients, client) - clients.begin();
    if (index == clients.size()) {
      clients.push_back(client);
      sockets.push_back({OpenSocket().first, POLLIN});
    }
    return sockets[index].fd;
  }

  std::vector<pollfd> sockets;
  // The 0 fills the front socket's place, so that the same index means the same client in both
  // lists.
  std::vector<uint16_t> clients{0};
  uint16_t serverPort;
};

}  // namespace

LossyProxy::LossyProxy(uint16_t serverPort, std::chrono::milliseconds roundTrip, double loss) {
  int front = 0;
  std::tie(front, port) = OpenSocket();
  // The thread uses this object's members. The jthread is declared last and so destroyed first,
  // which stops and joins it while they still exist.
  relay = std::jthread([=, this](std::stop_token stop) {
    Relay line(front, serverPort);
    std::mt19937 random(1);  // NOLINT(bugprone-random-generator-seed): the same in every run
    std::deque<Datagram> underWay;
    while (!stop.stop_requested()) {
      for (Datagram& datagram : line.Receive(Clock::now() + roundTrip / 2)) {
        if (std::bernoulli_distribution(loss)(random)) {
          ++lost;
        } else {
          underWay.push_back(std::move(datagram));
        }
      }
      // All datagrams wait equally long, so the queue is in order of due time and looking at its
      // head is enough. With a round trip of 150 ms each waits about 75 ms.
      for (; !underWay.empty() && underWay[0].due <= Clock::now(); underWay.pop_front()) {
        const Datagram& next = underWay[0];
        const sockaddr_in to = Loopback(next.to);
        sendto(next.socket, next.bytes.data(), next.bytes.size(), 0,
               reinterpret_cast<const sockaddr*>(&to), sizeof to);
      }
    }
  });
}

}  // namespace brumax
