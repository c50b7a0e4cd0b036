/*
 * Drives a child process by lines: Command writes one line and waits for one line of JSON, so the
 * two pair up by order alone. Bytes that arrive beyond a line end wait in _buffer for the next
 * Answer. A positive _pid means a child not yet reaped, and -1 marks a closed descriptor; Kill and
 * Finish both leave that state behind, so the destructor may follow either.
 */
#include "DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace soak {

DriverProcess::DriverProcess(const std::vector<std::string>& arguments,
                             const std::filesystem::path& errorFile) {
  int in[2], out[2];
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
    throw std::runtime_error(std::string("cannot make pipes: ") + std::strerror(errno));
  // If the file cannot be opened, the child keeps the runner's standard error.
  int err = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  // Built before the fork, so that the child has nothing to allocate between fork and exec.
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  _pid = ::fork();
  if (_pid < 0) throw std::runtime_error(std::string("cannot fork: ") + std::strerror(errno));
  // The copies made by dup2 stay open across the exec, while the originals close. A failed exec
  // ends the child with 127, which Finish would return.
  if (_pid == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  if (err >= 0) ::close(err);
  _in = in[1];
  _out = out[0];
  // A driver that died must not take the runner with it on the next write.
  ::signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
  Kill();
}

void DriverProcess::Send(const std::string& line) {
  std::string text = line + "\n";
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0 && _in >= 0) {
    ssize_t n = ::write(_in, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;  // it has gone; the answer will say so
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

std::optional<nlohmann::json> DriverProcess::Answer(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Looked at before the clock, so a line already buffered is returned even with a time-out of
    // 0.
    if (auto end = _buffer.find('\n'); end != std::string::npos) {
      auto line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      auto answer = nlohmann::json::parse(line, nullptr, false);
      // Given the form of a failed answer, so that the caller keeps the offending text.
      if (answer.is_discarded()) return nlohmann::json{{"ok", false}, {"error", "not JSON: " + line}};
      return answer;
    }
    // Worked out anew each round, so that interrupted calls and partial lines do not stretch the
    // time-out.
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || _out < 0) return std::nullopt;
    pollfd fd{_out, POLLIN, 0};
    int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return std::nullopt;
    char chunk[65536];
    ssize_t n = ::read(_out, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // End of file and a read error give the same empty result as a time-out.
    if (n <= 0) return std::nullopt;
    _buffer.append(chunk, static_cast<std::size_t>(n));
  }
}

std::optional<nlohmann::json> DriverProcess::Command(const std::string& line,
                                                     std::chrono::milliseconds timeout) {
  Send(line);
  return Answer(timeout);
}

// May be called again: the pid and descriptors are reset, so a second call does nothing.
void DriverProcess::Kill() {
  if (_pid > 0) {
    ::kill(_pid, SIGKILL);
    int status = 0;
    while (::waitpid(_pid, &status, 0) < 0 && errno == EINTR) {
    }
    _pid = -1;
  }
  if (_in >= 0) ::close(_in);
  if (_out >= 0) ::close(_out);
  _in = _out = -1;
}

std::optional<int> DriverProcess::Finish(std::chrono::milliseconds timeout) {
  // Gives the child end of file on its input; it then has until the deadline to end by itself.
  if (_in >= 0) ::close(_in);
  _in = -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (_pid > 0) {
    int status = 0;
    pid_t done = ::waitpid(_pid, &status, WNOHANG);
    if (done == _pid) {
      _pid = -1;
      if (_out >= 0) ::close(_out);
      _out = -1;
      // An exit with 0 gives 0, an end by SIGTERM gives -15.
      return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > deadline) break;
    ::usleep(2000);
  }
  // Reached when time ran out, or when the child had been reaped before the call.
  Kill();
  return std::nullopt;
}

}  // namespace soak
