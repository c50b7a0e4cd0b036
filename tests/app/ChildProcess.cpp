/*
 * Starts a program with its standard streams on pipes, so a test can feed it, collect its text and
 * await its end. Nothing is read in the background: output and error grow only inside Pump, which
 * WaitForError and Wait call repeatedly. Once Wait has reaped the child, _status keeps the result
 * for later calls and the destructor.
 */
#include "app/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <stdexcept>

extern char** environ;

namespace test {
namespace {

void Pipe(int ends[2]) {
  // Close-on-exec keeps the test's pipe ends out of the child. Otherwise it would hold the write
  // end of its own input and never see it end. The dup2 copies made for the child lose the flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           const std::map<std::string, std::string>& environment) {
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    if (!environment.contains(entry.substr(0, entry.find('=')))) variables.push_back(entry);
  }
  // An empty value removes the variable: it was filtered out above and is not added back.
  for (auto& [key, value] : environment)
    if (!value.empty()) variables.push_back(key + "=" + value);

  int in[2], out[2], err[2];
  Pipe(in);
  Pipe(out);
  Pipe(err);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);

  std::vector<char*> argv, envp;
  // The pointers refer into arguments and variables, so neither may change before the spawn.
  // argv[0] is used as a path, without a search of PATH.
  for (auto& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  int failed = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // The child has its own copies; keeping out[1] or err[1] open here would prevent end of file on
  // the read ends.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  _in = in[1];
  _out = out[0];
  _err = err[0];
  if (failed) throw std::runtime_error("cannot start " + arguments[0]);
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

ChildProcess::~ChildProcess() {
  // A reaped process id may be reused, so only an unreaped child is killed, then waited for so
  // that no zombie stays.
  if (!_status) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  for (int fd : {_in, _out, _err})
    if (fd >= 0) close(fd);
}

void ChildProcess::Write(std::string_view text) {
  while (!text.empty()) {
    auto written = write(_in, text.data(), text.size());
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void ChildProcess::CloseInput() {
  if (_in >= 0) close(_in);
  // -1 keeps the destructor from closing the descriptor again.
  _in = -1;
}

void ChildProcess::Signal(int signal) {
  kill(_pid, signal);
}

void ChildProcess::Pump(std::chrono::milliseconds timeout) {
  pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
  if (poll(fds, 2, static_cast<int>(timeout.count())) <= 0) return;
  char buffer[4096];
  for (auto& fd : fds) {
    // POLLHUP counts too, since text may remain after the child closed its end.
    if (!(fd.revents & (POLLIN | POLLHUP))) continue;
    auto got = read(fd.fd, buffer, sizeof buffer);
    if (got > 0) (fd.fd == _out ? output : error).append(buffer, static_cast<std::size_t>(got));
  }
}

bool ChildProcess::WaitForError(std::string_view text, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (error.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Pump(std::chrono::milliseconds(20));
  }
  return true;
}

std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!_status) {
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) {
      // Exit code 3 gives 3; death by SIGKILL gives -9.
      _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    Pump(std::chrono::milliseconds(10));
  }
  // What is still in the pipes.
  for (auto before = output.size() + error.size() + 1; before != output.size() + error.size();) {
    // The starting value is one too high, so at least one Pump runs; the loop ends when a Pump
    // adds nothing.
    before = output.size() + error.size();
    Pump(std::chrono::milliseconds(0));
  }
  return _status;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace test
