#pragma once
#include <string>

namespace engine {

// The state of one HTTP request. The client fills it in as the transfer goes; whoever started the request keeps
// the handle and polls it.
struct HttpRequest {
  enum class Status { Running, Succeeded, Failed };

  Status status = Status::Running;
  long responseCode = 0;
  // Why it failed: the transport's error, or the response's status line for an HTTP error.
  std::string error;
  // Bytes of the response body seen (the body itself is not kept).
  size_t bodyBytes = 0;

  bool Done() const { return status != Status::Running; }
  bool Succeeded() const { return status == Status::Succeeded; }
};

}  // namespace engine
