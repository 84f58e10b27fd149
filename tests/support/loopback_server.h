// A small HTTP server on a free loopback port, answering from a thread of its own.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brumax {

class LoopbackServer {
 public:
  // In place of a status: keep the connection open and say nothing.
  static constexpr int kHang = 0;

  LoopbackServer();
  ~LoopbackServer();

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  // A path without an answer gets a 404.
  void Answer(const std::string& path, std::string body, int status = 200);
  // The paths asked for so far, in order.
  std::vector<std::string> Requests();

 private:
  struct Reply {
    std::string body;
    int status = 404;
  };

  void Serve(int connection);

  int listener = -1, port = 0;
  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
  std::vector<int> hanging;
  std::thread thread;
};

}  // namespace brumax
