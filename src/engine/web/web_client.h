// The way to the web, which main supplies. The game goes through WebRequest.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace brumax {

struct WebAnswer {
  std::string body;
  std::string error;  // Empty on success.
};

class WebTransfer {
 public:
  virtual ~WebTransfer() = default;
  // Moves the transfer on without waiting. Nothing until it has ended.
  virtual std::optional<WebAnswer> Poll() = 0;
};

class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::unique_ptr<WebTransfer> Get(const std::string& url, float timeout) = 0;
};

// Real requests. Given a base URL, it takes the place of every address's scheme and host.
std::unique_ptr<WebClient> MakeCurlWebClient(std::string baseUrl = {});

}  // namespace brumax
