#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/net/http_request.h"

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

// Dropping the last handle aborts the transfer at the next poll, so a request ends with the routine that waits
// on it.
using HttpRequestHandle = std::shared_ptr<HttpRequest>;

// POST requests over libcurl's multi interface. Transfers advance only in BeginFrame, which never blocks.
// Certificates and host names are verified; only http and https are spoken and redirects are not followed.
// With the network unreachable (Rt().application.internetReachable) or a URL that is not http(s), a request fails
// at once as an unreachable server would.
class HttpClient : public RuntimeSystem {
 public:
  explicit HttpClient(Runtime& rt);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;

  HttpRequestHandle Post(std::string url, std::string body, const std::vector<HttpHeader>& headers);
  void Abort(const HttpRequestHandle& request);
  size_t InFlight() const { return transfers_.size(); }

  // Whole-request limit in seconds of wall time; 0 for none.
  double timeoutSeconds = 0;
  // Raised as each request starts, sent or not: method, URL, body. Header values are not passed on.
  Event<std::string_view, std::string_view, std::string_view> requestStarted;

  void BeginFrame() override;

 private:
  struct Transfer;
  void Finish(Transfer& t, int curlCode);
  void Remove(size_t index);

  Runtime& rt_;
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
