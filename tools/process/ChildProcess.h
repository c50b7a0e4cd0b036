// A program of ours started as a child process, for the tests and the
// benchmark that run the programs as a user starts them: its standard input
// fed, its standard output and error collected, its end awaited.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace process {

using Clock = std::chrono::steady_clock;

class ChildProcess {
 public:
  // Starts `arguments[0]` with the rest as its arguments; throws
  // std::runtime_error when it cannot. `environment` adds or replaces
  // variables; an empty value removes one.
  ChildProcess(std::vector<std::string> arguments,
               const std::map<std::string, std::string>& environment = {});
  // Kills it (SIGKILL) if it has not ended, and reaps it.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // False when not all of it could be written (the child closed its input).
  bool Write(std::string_view text);
  void CloseInput();
  void Signal(int signal);

  // Reads what has come, waiting up to `timeout` for it; false once both
  // outputs are closed.
  bool Pump(std::chrono::milliseconds timeout);
  // Collects output until standard error holds `text`; false at the time-out
  // or when the child closed its outputs first.
  bool WaitForError(std::string_view text, std::chrono::milliseconds timeout);
  // The next line of standard output, without its line end, taken off
  // `output`; nothing at the time-out or once the output closed.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Waits for the end: its exit status, or minus the signal that ended it;
  // nothing at the time-out. What is left in the pipes is collected.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

  [[nodiscard]] pid_t Pid() const { return _pid; }
  [[nodiscard]] Clock::time_point Started() const { return _started; }
  [[nodiscard]] bool Ended() const { return _status.has_value(); }

  std::string output;  // standard output so far
  std::string error;   // standard error so far

 private:
  pid_t _pid = -1;
  int _in = -1, _out = -1, _err = -1;
  Clock::time_point _started;
  std::optional<int> _status;
};

// The lines of `text`, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// Runs a shell command; what it printed, empty on failure.
std::string Shell(const std::string& command);

}  // namespace process
