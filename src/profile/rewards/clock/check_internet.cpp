/*
 * Keeps both callbacks, then starts a routine that requests one page and picks the callback by the
 * result.
 */
#include "profile/rewards/clock/check_internet.h"

#include "engine/core/data_node.h"
#include "engine/core/log.h"
#include "engine/web/web_request.h"

namespace brumax {

void CheckInternet::IsConnetedToInternet(std::function<void()> success,
                                         std::function<void()> failure) {
  connectionSuccess = std::move(success);
  connectionFailure = std::move(failure);
  // The old probe would otherwise answer through the callbacks that were just replaced.
  StopRoutine(probe);
  probe = StartRoutine(Probe());
}

Routine CheckInternet::Probe() {
  WebRequest request("http://" + DataNode::Load("services.json")["hosts"].Get<std::string>("page"));
  co_await request.Done();
  const auto& answer = request.Succeeded() ? connectionSuccess : connectionFailure;
  // The failure callback is empty by default, and calling it then would throw.
  if (answer) answer();
  Log::Info("Connection check reached the web: {}", request.Succeeded() ? "True" : "False");
}

}  // namespace brumax
