/*
 * Spawns a program, drains its combined output to the end, then reaps it and judges the exit
 * status.
 */
#include "Process.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bake {

void RunProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::invalid_argument("RunProgram: no program");
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  // The pointers borrow from argv, which outlives the spawn; the list must end in a null pointer.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);

  // The program's messages are collected through a pipe so that a failure can
  // report them; it gets no standard input.
  int pipeFds[2];
  // O_CLOEXEC drops both pipe ends when the child execs; the copies on descriptors 1 and 2 stay
  // open, as dup2 clears the flag.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // posix_spawnp returns the error number itself, hence rc and not errno.
  if (rc != 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error(argv[0] + ": cannot start (" + std::strerror(rc) + ")");
  }
  std::string output;
  char buffer[4096];
  // Reading comes before waitpid, since a child blocked on a full pipe would never exit.
  for (;;) {
    ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      // Later output is still read, only not kept.
      if (output.size() < 16384) output.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal counts as failure too.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
    throw std::runtime_error(argv[0] + " failed" + (output.empty() ? "" : ": " + output));
  }
}

}  // namespace bake
