// The test driver as a child process: commands in on its standard input, one
// JSON answer a line out; its standard error goes to a file. It can be
// killed at any moment, mid-command included.
#pragma once
#include <sys/types.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace soak {

class DriverProcess {
 public:
  // Starts `arguments[0]` with the rest as its arguments. Throws
  // std::runtime_error when it cannot be started.
  DriverProcess(const std::vector<std::string>& arguments, const std::filesystem::path& errorFile);
  // Kills it if it still runs.
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Sends one command line without waiting for the answer.
  void Send(const std::string& line);
  // The next answer; nothing when the driver closed its output or gave none
  // within `timeout` (real time).
  [[nodiscard]] std::optional<nlohmann::json> Answer(std::chrono::milliseconds timeout);
  // Send, then Answer.
  [[nodiscard]] std::optional<nlohmann::json> Command(const std::string& line,
                                                      std::chrono::milliseconds timeout);

  // SIGKILL, and the child reaped.
  void Kill();
  // Closes its input, which the driver takes as quit, and waits for the exit
  // status; nothing when it had to be killed after `timeout`.
  std::optional<int> Finish(std::chrono::milliseconds timeout);

 private:
  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
  std::string _buffer;
};

}  // namespace soak
