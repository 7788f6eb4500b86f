#pragma once
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/runtime.h"

namespace vessa_test {

// An HTTP server on 127.0.0.1 in its own thread that records what it is sent. Answers with `status`, or never
// answers while `hang` is set (until the server is torn down).
class LoopbackServer {
 public:
  struct Seen {
    std::string method, path, body, contentType, accessToken;
  };

  LoopbackServer() {
    server_.Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      seen_.push_back({req.method, req.path, req.body, req.get_header_value("Content-Type"),
                       req.get_header_value("access_token")});
      changed_.notify_all();
      if (hang) changed_.wait(lock, [this] { return stopping_; });
      res.status = status;
      res.set_content("{}", "application/json");
    });
    // One request per connection, so teardown never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() before the accept loop runs would be lost.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
      changed_.notify_all();
    }
    server_.stop();
    thread_.join();
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::vector<Seen> Requests() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  int status = 200;
  bool hang = false;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Seen> seen_;
  bool stopping_ = false;
};

// A port on loopback where nothing listens.
inline int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);  // bound, never listened on: connecting is refused
  return ntohs(addr.sin_port);
}

// Runs frames, letting wall time pass between them, until done() holds or the wall-time bound runs out.
template <class F>
bool PumpUntil(engine::Runtime& rt, F done, double wallSeconds = 5) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    rt.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace vessa_test
