#include <curl/curl.h>

#include "engine/web/web_client.h"

namespace brumax {
namespace {

// The game only fetches short answers; a server that sends more is broken or hostile.
constexpr size_t kLargestBody = 64 * 1024;
constexpr long kMostRedirects = 3;

class CurlTransfer final : public WebTransfer {
 public:
  CurlTransfer(const std::string& url, float timeout) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect must not lead from a checked certificate to none.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a transfer waits for its name lookup, which can take half a minute.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // Parsing the bundle of root certificates takes two frames; the folder is read only as needed.
    const char* certificateFolder = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAPATH, &certificateFolder);
    if (certificateFolder) curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_multi_add_handle(multi, easy);
  }

  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  ~CurlTransfer() override {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  std::optional<WebAnswer> Poll() override {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK) {
      return WebAnswer{.error = curl_multi_strerror(code)};
    }
    const CURLMsg* message = curl_multi_info_read(multi, &count);
    if (!message) return std::nullopt;
    const CURLcode result = message->data.result;
    if (result == CURLE_OK) return WebAnswer{.body = std::move(body)};
    const bool tooLong = result == CURLE_WRITE_ERROR;
    return WebAnswer{.error = tooLong ? "Answer too long" : curl_easy_strerror(result)};
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    std::string& body = *static_cast<std::string*>(context);
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  std::string body;
};

class CurlWebClient final : public WebClient {
 public:
  explicit CurlWebClient(std::string baseUrl) : base(std::move(baseUrl)) {
    // Never cleaned up: an abandoned name lookup may still be running when the game quits.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (base.ends_with('/')) base.pop_back();
  }

  std::unique_ptr<WebTransfer> Get(const std::string& url, float timeout) override {
    return std::make_unique<CurlTransfer>(base.empty() ? url : base + PathOf(url), timeout);
  }

 private:
  static std::string PathOf(const std::string& url) {
    const size_t path = url.find('/', url.find("//") + 2);
    return path == std::string::npos ? "/" : url.substr(path);
  }

  std::string base;
};

}  // namespace

std::unique_ptr<WebClient> MakeCurlWebClient(std::string baseUrl) {
  return std::make_unique<CurlWebClient>(std::move(baseUrl));
}

}  // namespace brumax
