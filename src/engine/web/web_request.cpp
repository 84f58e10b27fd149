#include "engine/web/web_request.h"

#include "engine/core/time.h"
#include "engine/services/services.h"

namespace brumax {

WebRequest::WebRequest(const std::string& url, float timeout) {
  if (timeout > 0) deadline = Time::UnscaledNow() + timeout;
  if (const auto& web = Services::Current().web) {
    transfer = web->Get(url, timeout);
  } else {
    answer = WebAnswer{.error = "No network"};
  }
}

bool WebRequest::IsDone() {
  if (answer) return true;
  answer = transfer->Poll();
  // The transfer times out by the wall clock; this covers a simulated clock that runs ahead of it.
  if (!answer && deadline && Time::HasReached(Time::UnscaledNow(), *deadline)) {
    answer = WebAnswer{.error = "Timeout was reached"};
  }
  if (answer) transfer.reset();
  return answer.has_value();
}

Wait WebRequest::Done() {
  return Until([this] { return IsDone(); });
}

}  // namespace brumax
