// A GET that a routine waits for with `co_await request.Done()`. Destroying it abandons it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/routine.h"
#include "engine/web/web_client.h"

namespace brumax {

class WebRequest {
 public:
  // The timeout is in real seconds; 0 means none.
  explicit WebRequest(const std::string& url, float timeout = 0);

  // Also moves the transfer on, without ever waiting for the network.
  bool IsDone();
  Wait Done();

  // These throw until it is done.
  bool Succeeded() const { return answer.value().error.empty(); }
  const std::string& Body() const { return answer.value().body; }
  const std::string& Error() const { return answer.value().error; }

 private:
  std::unique_ptr<WebTransfer> transfer;
  std::optional<double> deadline;
  std::optional<WebAnswer> answer;
};

}  // namespace brumax
