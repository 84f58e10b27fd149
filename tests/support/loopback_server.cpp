/*
 * Answers HTTP requests from one thread, one connection at a time. Serve notes the path and looks
 * up its reply under the mutex that Answer and Requests also take, so a test may call those while
 * the server runs.
 */
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace brumax {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  setenv("no_proxy", "127.0.0.1", 1);
  // The port is left at 0, which asks the system for a free one; `getsockname` then tells which it
  // is.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener, generic, size) || listen(listener, 16) ||
      getsockname(listener, generic, &size)) {
    throw std::runtime_error("Can't listen on loopback");
  }
  port = ntohs(address.sin_port);
  thread = std::thread([this] {
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      Serve(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  // This makes the waiting `accept4` fail, which ends the loop. The descriptors are closed only
  // after the join, when the thread can no longer use them.
  shutdown(listener, SHUT_RDWR);
  thread.join();
  for (int connection : hanging) close(connection);
  close(listener);
}

void LoopbackServer::Answer(const std::string& path, std::string body, int status) {
  const std::lock_guard lock(mutex);
  replies[path] = {std::move(body), status};
}

std::vector<std::string> LoopbackServer::Requests() {
  const std::lock_guard lock(mutex);
  return requests;
}

void LoopbackServer::Serve(int connection) {
  // A client that stalls must not keep the server from stopping.
  const timeval patience{.tv_sec = 5};
  for (int option : {SO_RCVTIMEO, SO_SNDTIMEO}) {
    setsockopt(connection, SOL_SOCKET, option, &patience, sizeof patience);
  }
  std::string head;
  for (char c; !head.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) head += c;
  // Takes what lies between the first two spaces: "/news" from "GET /news HTTP/1.1".
  const size_t start = head.find(' ') + 1;
  const std::string path = head.substr(start, head.find(' ', start) - start);

  std::unique_lock lock(mutex);
  requests.push_back(path);
  // An unknown path gets a default Reply here, and with it the 404. The copy lets the lock go
  // before the slow sending.
  const Reply reply = replies[path];
  lock.unlock();

  if (reply.status == kHang) return hanging.push_back(connection);
  const std::string text =
      fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\n\r\n{}", reply.status, reply.body);
  // Without MSG_NOSIGNAL, a client that has hung up could end the whole test process with SIGPIPE.
  send(connection, text.data(), text.size(), MSG_NOSIGNAL);
  close(connection);
}

}  // namespace brumax
