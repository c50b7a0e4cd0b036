// Runs one of our programs as a child process with its own environment,
// feeds its standard input and collects what it writes, for tests of the
// programs as a user starts them.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

class ChildProcess {
 public:
  // `environment` adds or replaces variables; an empty value removes one.
  ChildProcess(std::vector<std::string> arguments,
               const std::map<std::string, std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Write(std::string_view text);
  void CloseInput();
  void Signal(int signal);

  // Collects output until standard error holds `text`; false at the time-out.
  bool WaitForError(std::string_view text, std::chrono::milliseconds timeout);
  // Waits for the end; its exit status, or minus the signal that ended it;
  // nothing at the time-out.
  std::optional<int> Wait(std::chrono::milliseconds timeout);

  std::string output;  // standard output so far
  std::string error;   // standard error so far

 private:
  void Pump(std::chrono::milliseconds timeout);
  pid_t _pid = -1;
  int _in = -1, _out = -1, _err = -1;
  std::optional<int> _status;
};

// The lines of `text`, without their line ends.
std::vector<std::string> Lines(const std::string& text);

}  // namespace test
