// A real HTTP server on a free loopback port, for the client's tests.
#pragma once
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

namespace test {

class LoopbackServer {
 public:
  httplib::Server server;

  // Call after the handlers are set.
  void Start() {
    // One request per connection: a kept-alive connection would hold stop() for seconds.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() before the loop runs would be lost, and the join would hang.
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    if (thread.joinable()) thread.join();
  }
  std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
    return "http://" + host + ":" + std::to_string(port) + path;
  }

  int port = 0;
  std::thread thread;
};

}  // namespace test
