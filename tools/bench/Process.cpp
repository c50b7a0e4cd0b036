/*
 * Runs a child through process::ChildProcess with time-outs given in seconds, and reads CPU and
 * memory figures from /proc. WaitForError counts its time-out from the child's start, while Ask,
 * ReadLine and Stop count theirs from the call. The /proc functions know a process by its pid
 * alone and share no state with the class.
 */
#include "Process.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {

namespace {

std::chrono::milliseconds Milliseconds(double seconds) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

Process::Process(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment)
    : _child(arguments, environment) {}

Process::~Process() {
  Stop(5);  // the child process kills what is left
}

std::optional<double> Process::WaitForError(std::string_view text, double timeoutSeconds) {
  // What is left of a deadline set at the start: with 60 s allowed and a child 12 s old, 48 s
  // remain. A deadline already past becomes 0, not a negative wait.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Started() + Milliseconds(timeoutSeconds) -
                                                                    Clock::now());
  if (!_child.WaitForError(text, std::max(left, std::chrono::milliseconds{0}))) return std::nullopt;
  return std::chrono::duration<double>(Clock::now() - Started()).count();
}

std::string Process::Ask(std::string_view line, double timeoutSeconds) {
  // A failed write gives the same empty answer as a time-out.
  if (!_child.Write(std::string(line) + "\n")) return {};
  return ReadLine(timeoutSeconds);
}

std::string Process::ReadLine(double timeoutSeconds) {
  return _child.ReadLine(Milliseconds(timeoutSeconds)).value_or("");
}

bool Process::Stop(double timeoutSeconds) {
  if (_child.Ended()) return true;
  _child.Signal(SIGTERM);
  return _child.Wait(Milliseconds(timeoutSeconds)).has_value();
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields count from after it.
  auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skipping the parenthesis and the space makes field 3 the first one read; 14 and 15 are user
  // and system time.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  // The kernel counts clock ticks: at 100 a second, 250 + 50 ticks are 3 s.
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuShare(pid_t pid, std::chrono::duration<double> interval) {
  auto start = Clock::now();
  double before = CpuSeconds(pid);
  std::this_thread::sleep_for(interval);
  double after = CpuSeconds(pid);
  // Divided by the time that really passed, since a sleep may overrun. Several busy threads can
  // bring the share above 1.
  return (after - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

double MemoryMiB(const std::string& pid, std::string_view field) {
  std::ifstream in("/proc/" + pid + "/status");
  std::string line;
  // The colon must follow at once, so that a longer name beginning with `field` does not match.
  while (std::getline(in, line))
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;  // kB
  return 0;
}

}  // namespace bench
