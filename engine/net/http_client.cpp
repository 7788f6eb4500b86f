/*
 * Sends POST requests without blocking the frame. Post either returns an already failed request or
 * attaches a Transfer to the shared multi handle; BeginFrame then moves the data, and Finish turns
 * each completion into a status before Remove drops the transfer. libcurl holds raw pointers to
 * each Transfer, so they are kept behind unique_ptr and stay put when the vector grows or shifts.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {
namespace {

// libcurl's global setup has to precede its other calls; later clients skip it.
void GlobalInitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool HasHttpScheme(std::string_view url) {
  auto starts = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

constexpr const char* kUnreachable = "Cannot connect to destination host";

}  // namespace

// Owns what libcurl uses during one transfer. The easy handle is freed before the header list it
// points to, and must have left the multi handle by then.
struct HttpClient::Transfer {
  HttpRequestHandle request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string statusLine;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }

  static size_t OnBody(char* /*data*/, size_t size, size_t count, void* self) {
    static_cast<Transfer*>(self)->request->bodyBytes += size * count;
    // Returning any other count would make libcurl abort the transfer with a write error.
    return size * count;
  }
  // Keeps the last status line, so an interim "100 Continue" does not hide the final one.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      // Copied, because libcurl's buffer is valid only during the callback.
      static_cast<Transfer*>(self)->statusLine.assign(line);
    }
    return size * count;
  }
};

HttpClient::HttpClient(Runtime& rt) : rt_(rt) {
  GlobalInitOnce();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Handles are detached first, then freed, and the multi handle goes last. If it was never
  // created, Post has accepted nothing and this loop is empty.
  for (auto& t : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpRequestHandle HttpClient::Post(std::string url, std::string body, const std::vector<HttpHeader>& headers) {
  auto request = std::make_shared<HttpRequest>();
  requestStarted.Invoke("POST", url, body);
  auto fail = [&](std::string why) {
    request->status = HttpRequest::Status::Failed;
    request->error = std::move(why);
    return request;
  };
  if (!rt_.application.internetReachable) return fail(kUnreachable);
  if (!HasHttpScheme(url) || !multi_) return fail(kUnreachable);

  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->easy = curl_easy_init();
  if (!t->easy) return fail("Could not create a request");
  CURL* e = t->easy;
  for (const auto& h : headers) t->headers = curl_slist_append(t->headers, (h.name + ": " + h.value).c_str());
  // Never wait for a "100 Continue".
  t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // The size must be set before COPYPOSTFIELDS, which otherwise measures up to the first zero
  // byte. The copying option is needed because body is gone once Post returns.
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  // Read at the time of the call, so a later change affects only later requests; 1.5 becomes 1500
  // ms.
  if (timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return fail("Could not start the request");
  transfers_.push_back(std::move(t));
  return request;
}

// Acts only on requests still in flight; a finished one is no longer listed and keeps its result.
void HttpClient::Abort(const HttpRequestHandle& request) {
  for (size_t i = 0; i < transfers_.size(); ++i)
    if (transfers_[i]->request == request) {
      request->status = HttpRequest::Status::Failed;
      request->error = "Request aborted";
      Remove(i);
      return;
    }
}

void HttpClient::Remove(size_t index) {
  // Detach before erase, whose destructor frees the easy handle. Erasing shifts later indices, so
  // callers stop afterwards or walk backwards.
  curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfers_[index]->easy);
  transfers_.erase(transfers_.begin() + static_cast<std::ptrdiff_t>(index));
}

void HttpClient::Finish(Transfer& t, int curlCode) {
  HttpRequest& r = *t.request;
  // Read even on failure, since a transfer can break after the response has started; it is 0 if no
  // response came.
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.responseCode);
  if (curlCode != CURLE_OK) {
    r.status = HttpRequest::Status::Failed;
    r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  } else if (r.responseCode < 200 || r.responseCode > 299) {
    // Redirects land here too: a 302 is not followed and fails with its status line.
    r.status = HttpRequest::Status::Failed;
    r.error = t.statusLine.empty() ? "HTTP " + std::to_string(r.responseCode) : t.statusLine;
  } else {
    r.status = HttpRequest::Status::Succeeded;
  }
}

void HttpClient::BeginFrame() {
  if (transfers_.empty()) return;
  // Requests nobody waits for any more (their routine ended) are released here.
  for (size_t i = transfers_.size(); i-- > 0;)
    if (transfers_[i]->request.use_count() == 1) Remove(i);
  if (transfers_.empty()) return;

  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    for (size_t i = 0; i < transfers_.size(); ++i)
      if (transfers_[i]->easy == msg->easy_handle) {
        // The result is taken before Remove, because detaching the handle invalidates msg.
        Finish(*transfers_[i], msg->data.result);
        Remove(i);
        break;
      }
  }
}

}  // namespace engine
