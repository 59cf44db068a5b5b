#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace brixo {

/// A real HTTP server on a free port of this machine. Add the routes, then call start.
template <class Server>
class OnLoopback : public Server {
public:
  using Server::Server;
  ~OnLoopback() override { this->stop(); }

  void start() {
    this->set_keep_alive_max_count(1); // An idle connection would hold up the server's end.
    port_ = this->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { this->listen_after_bind(); });
    while (!this->is_running()) std::this_thread::yield();
  }

  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
  int port_ = 0;
  std::jthread thread_;
};

using LoopbackServer = OnLoopback<httplib::Server>;

} // namespace brixo
