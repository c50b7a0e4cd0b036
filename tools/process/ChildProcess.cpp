/*
 * Runs a program with its three standard streams on pipes and gathers what it prints into two
 * strings. Pump does all the reading; WaitForError, ReadLine and Wait loop over it against a
 * deadline, so both streams are drained whichever one the caller cares about. Wait alone sets
 * _status, and until then the pid is still ours to signal and reap.
 */
#include "process/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace process {
namespace {

// Close-on-exec keeps the parent's ends out of the child: if it held a copy of its own input's
// write end, it would never see end of file there.
void Pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           const std::map<std::string, std::string>& environment) {
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    // Dropped here, an inherited name can be added below without a duplicate. With LANG mapped to
    // an empty value, "LANG=C" is dropped and nothing takes its place.
    if (!environment.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
  }
  for (const auto& [key, value] : environment)
    if (!value.empty()) variables.emplace_back(key).append("=").append(value);

  int in[2], out[2], err[2];
  Pipe(in);
  Pipe(out);
  Pipe(err);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);

  // These pointers reach into `arguments` and `variables`, so neither may change before the spawn
  // returns.
  std::vector<char*> argv, envp;
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  _started = Clock::now();
  // The result is an error number, zero for success. PATH is not searched, so argv[0] must be a
  // path.
  int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held these ends too, reading the child's output would never reach end of
  // file.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  _in = in[1];
  _out = out[0];
  _err = err[0];
  if (failed) {
    // No destructor runs for a constructor that throws.
    for (int fd : {_in, _out, _err}) close(fd);
    throw std::runtime_error("cannot start " + arguments[0]);
  }
  // A child that stops reading must not end us with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  // Once reaped, the pid may belong to another process and must not be signalled.
  if (!_status) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  for (int fd : {_in, _out, _err})
    if (fd >= 0) close(fd);
}

bool ChildProcess::Write(std::string_view text) {
  while (!text.empty()) {
    auto written = write(_in, text.data(), text.size());
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void ChildProcess::CloseInput() {
  if (_in >= 0) close(_in);
  _in = -1;
}

void ChildProcess::Signal(int signal) {
  if (!_status) kill(_pid, signal);
}

bool ChildProcess::Pump(std::chrono::milliseconds timeout) {
  if (_out < 0 && _err < 0) return false;
  std::array<pollfd, 2> fds{pollfd{_out, POLLIN, 0}, pollfd{_err, POLLIN, 0}};
  // poll skips negative descriptors, so a closed stream may stay in the array. A time-out returns
  // true because a stream is still open.
  if (poll(fds.data(), fds.size(), static_cast<int>(timeout.count())) <= 0) return true;
  std::array<char, 4096> buffer{};
  for (auto& fd : fds) {
    // A hang-up must be read as well: only the read of 0 bytes closes the stream.
    if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
    auto got = read(fd.fd, buffer.data(), buffer.size());
    if (got > 0) {
      (fd.fd == _out ? output : error).append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0) {
      close(fd.fd);
      (fd.fd == _out ? _out : _err) = -1;
    }
  }
  return _out >= 0 || _err >= 0;
}

bool ChildProcess::WaitForError(std::string_view text, std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  // Only the new part, and the end of the old one a match may start in, is
  // searched again.
  for (std::size_t seen = 0;;) {
    if (error.find(text, seen > text.size() ? seen - text.size() : 0) != std::string::npos) return true;
    seen = error.size();
    // A Pump that returns false has added no bytes, so nothing is left unsearched.
    if (Clock::now() > deadline || !Pump(std::chrono::milliseconds(5))) return false;
  }
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    // A last line without its line end is not returned; it stays in `output`.
    if (auto end = output.find('\n'); end != std::string::npos) {
      auto line = output.substr(0, end);
      output.erase(0, end + 1);
      return line;
    }
    if (Clock::now() > deadline || !Pump(std::chrono::milliseconds(5))) return std::nullopt;
  }
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  while (!_status) {
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
      // An exit with 3 gives 3, an end by SIGKILL gives -9.
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      break;
    }
    if (Clock::now() > deadline) return std::nullopt;
    // Output closed early (or never read) is no reason to stop waiting.
    if (!Pump(std::chrono::milliseconds(10))) poll(nullptr, 0, 10);
  }
  // What is still in the pipes.
  for (auto before = output.size() + error.size() + 1; before != output.size() + error.size();) {
    // The start value is one too high so that the loop runs at least once; it ends after a round
    // that adds nothing.
    before = output.size() + error.size();
    if (!Pump(std::chrono::milliseconds(0))) break;
  }
  return _status;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    if (pclose(pipe) != 0) out.clear();
  }
  return out;
}

}  // namespace process
