// brumax-rooms: the room server.
#include <charconv>
#include <csignal>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/rooms/server/room_server.h"

namespace brumax {
namespace {

constexpr const char* kUsage =
    "usage: brumax-rooms [--listen ADDRESS] [--port N] [--max-clients N]\n";
constexpr uint16_t kDefaultPort = 27845;
constexpr int kIdleWaitMs = 10;

// A signal handler may write little else than a volatile `sig_atomic_t`, so the handler just sets
// this flag and the loop in `Serve` does the stopping.
volatile std::sig_atomic_t stopSignalled = 0;

struct Options {
  NetAddress address{"127.0.0.1", kDefaultPort};
  int maxClients = kMaxServerClients;
};

// Both ends of the range are allowed. The whole text must be the number: "80x" stops the parse
// before its end and is refused, as are an empty text and a number too large for an int.
int ReadNumber(std::string_view name, std::string_view text, int min, int max) {
  int number = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || stop != text.end() || number < min || number > max) {
    throw std::invalid_argument(fmt::format("{} takes a number from {} to {}", name, min, max));
  }
  return number;
}

Options ReadOptions(int count, char** arguments) {
  Options options;
  // Options come in pairs of name and value. A last name without a value gets an empty one, which
  // no branch accepts: `--listen` ends up as an incomplete option, and `ReadNumber` throws.
  for (int i = 1; i < count; i += 2) {
    const std::string name = arguments[i];
    const std::string value = i + 1 < count ? arguments[i + 1] : "";
    if (name == "--listen" && !value.empty()) {
      options.address.host = value;
    } else if (name == "--port") {
      options.address.port = ReadNumber(name, value, 0, UINT16_MAX);
    } else if (name == "--max-clients") {
      options.maxClients = ReadNumber(name, value, 1, kMaxServerClients);
    } else {
      throw std::invalid_argument("unknown or incomplete option " + name);
    }
  }
  return options;
}

int Serve(const Options& options) {
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopSignalled = 1; });
  const auto log = [](const std::string& line) { Log::Write(LogLevel::Info, line); };
  const auto server = RoomServer::Start(options.address, options.maxClients, log);
  if (!server) {
    Log::Error("Can't listen on {}:{}", options.address.host, options.address.port);
    return 1;
  }
  // Not in the log: a script that asked for any free port reads it here.
  fmt::print("Listening on {}:{}\n", options.address.host, server->Port());
  // Output to a pipe or a file is buffered, so without the flush a waiting script wouldn't see the
  // port while the server runs.
  std::fflush(stdout);
  while (!stopSignalled) server->Poll(kIdleWaitMs);
  Log::Info("Stopping");
  return 0;
}

}  // namespace
}  // namespace brumax

int main(int count, char** arguments) {
  try {
    return brumax::Serve(brumax::ReadOptions(count, arguments));
  } catch (const std::invalid_argument& failure) {
    fmt::print(stderr, "brumax-rooms: {}\n{}", failure.what(), brumax::kUsage);
    // Tells a bad command line from a failure to listen, which gives 1.
    return 2;
  }
}
