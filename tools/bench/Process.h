// A program of ours started as a child process for measuring: when it was
// started, the lines it writes to standard error, its standard input and
// output for the driver, and what the kernel says of its CPU time and memory.
// Times are in seconds, as the benchmark's figures are.
#pragma once
#include "process/ChildProcess.h"

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using process::Clock;
using process::Shell;

class Process {
 public:
  // `environment` adds or replaces variables of ours.
  Process(const std::vector<std::string>& arguments,
          const std::map<std::string, std::string>& environment = {});
  ~Process();  // SIGTERM, then SIGKILL if it has not gone within a few seconds
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Seconds from the start until a line of standard error holds `text`;
  // none at the time-out or when the process ended first.
  std::optional<double> WaitForError(std::string_view text, double timeoutSeconds);
  // Writes a line to standard input and returns the next line of standard
  // output; empty at the time-out.
  std::string Ask(std::string_view line, double timeoutSeconds);
  // The next line of standard output; empty at the time-out.
  std::string ReadLine(double timeoutSeconds);
  // Asks it to end (SIGTERM) and waits; true when it ended within the time.
  bool Stop(double timeoutSeconds);

  [[nodiscard]] pid_t Pid() const { return _child.Pid(); }
  [[nodiscard]] Clock::time_point Started() const { return _child.Started(); }
  [[nodiscard]] const std::string& Errors() const { return _child.error; }

 private:
  process::ChildProcess _child;
};

// CPU seconds (user and system, every thread) the process has used so far.
[[nodiscard]] double CpuSeconds(pid_t pid);
// Share of one core that the process used over `interval`, measured now.
[[nodiscard]] double CpuShare(pid_t pid, std::chrono::duration<double> interval);
// A "VmHWM" or "VmRSS" figure of /proc/PID/status, in MiB; "self" for this process.
[[nodiscard]] double MemoryMiB(const std::string& pid, std::string_view field);

}  // namespace bench
