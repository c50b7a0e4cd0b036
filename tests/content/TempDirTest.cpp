// The tests' scratch folders: each goes when the process that made it exits,
// and a forked child's exit leaves its parent's alone.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/Paths.h"

TEST(TestSupport, ScratchFoldersGoWhenTheProcessThatMadeThemExits) {
  const auto parents = test::TempDir();
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::close(pipeEnds[0]);
    const auto dir = test::TempDir();
    std::ofstream(dir / "copy-of-the-game") << "bytes";
    const std::string path = dir.string();
    const bool sent = ::write(pipeEnds[1], path.data(), path.size()) == static_cast<ssize_t>(path.size());
    ::close(pipeEnds[1]);
    std::exit(sent ? 0 : 1);  // runs the exit-time clean-up
  }
  ::close(pipeEnds[1]);
  std::string childs;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) childs.append(buffer, n);
  ::close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_FALSE(childs.empty());
  EXPECT_FALSE(std::filesystem::exists(childs)) << childs;
  EXPECT_TRUE(std::filesystem::is_directory(parents));
}
