#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bench {

Process::Process(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("no pipes");
  _started = Clock::now();
  _pid = fork();
  if (_pid < 0) throw std::runtime_error("cannot fork");
  if (_pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::fprintf(stderr, "cannot run %s\n", argv[0]);
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  _in = in[1];
  _out = out[0];
  _err = err[0];
  fcntl(_out, F_SETFL, O_NONBLOCK);
  fcntl(_err, F_SETFL, O_NONBLOCK);
}

Process::~Process() {
  Stop(5);
  if (!_ended) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
  for (int fd : {_in, _out, _err})
    if (fd >= 0) close(fd);
}

bool Process::Pump(std::chrono::milliseconds timeout) {
  std::array<pollfd, 2> fds{pollfd{_out, POLLIN, 0}, pollfd{_err, POLLIN, 0}};
  if (_out < 0 && _err < 0) return false;
  poll(fds.data(), fds.size(), static_cast<int>(timeout.count()));
  std::array<char, 4096> buffer{};
  for (auto& fd : fds) {
    if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP))) continue;
    auto n = read(fd.fd, buffer.data(), buffer.size());
    if (n > 0) {
      (fd.fd == _out ? _output : _error).append(buffer.data(), static_cast<std::size_t>(n));
    } else if (n == 0) {
      close(fd.fd);
      (fd.fd == _out ? _out : _err) = -1;
    }
  }
  return _out >= 0 || _err >= 0;
}

std::optional<double> Process::WaitForError(std::string_view text, double timeoutSeconds) {
  auto deadline =
      _started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  for (std::size_t seen = 0;;) {
    if (auto at = _error.find(text, seen > text.size() ? seen - text.size() : 0); at != std::string::npos)
      return std::chrono::duration<double>(Clock::now() - _started).count();
    seen = _error.size();
    if (Clock::now() > deadline) return std::nullopt;
    if (!Pump(std::chrono::milliseconds{2})) return std::nullopt;
  }
}

std::string Process::Ask(std::string_view line, double timeoutSeconds) {
  std::string text = std::string(line) + "\n";
  if (write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
  return ReadLine(timeoutSeconds);
}

std::string Process::ReadLine(double timeoutSeconds) {
  auto deadline = Clock::now() +
                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  while (Clock::now() < deadline) {
    if (auto end = _output.find('\n'); end != std::string::npos) {
      auto answer = _output.substr(0, end);
      _output.erase(0, end + 1);
      return answer;
    }
    if (!Pump(std::chrono::milliseconds{5})) break;
  }
  return {};
}

bool Process::Stop(double timeoutSeconds) {
  if (_ended) return true;
  kill(_pid, SIGTERM);
  auto deadline = Clock::now() +
                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeoutSeconds));
  while (Clock::now() < deadline) {
    if (waitpid(_pid, nullptr, WNOHANG) == _pid) return _ended = true;
    Pump(std::chrono::milliseconds{10});
  }
  return false;
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The name in parentheses may hold spaces; the fields count from after it.
  auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stoull(field);
    if (i == 15) system = std::stoull(field);
  }
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double CpuShare(pid_t pid, std::chrono::duration<double> interval) {
  auto start = Clock::now();
  double before = CpuSeconds(pid);
  std::this_thread::sleep_for(interval);
  double after = CpuSeconds(pid);
  return (after - before) / std::chrono::duration<double>(Clock::now() - start).count();
}

double MemoryMiB(const std::string& pid, std::string_view field) {
  std::ifstream in("/proc/" + pid + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;  // kB
  return 0;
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

}  // namespace bench
