/*
 * Takes locks on scratch directories within one process and reads from Held() which attempts
 * succeeded.
 */
#include "desktop/DataDirectoryLock.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <optional>

using desktop::DataDirectoryLock;

TEST(DataDirectoryLock, OneCopyPerDirectoryUntilTheFirstLetsGo) {
  auto dir = test::TempDir();
  std::optional<DataDirectoryLock> first(std::in_place, dir);
  EXPECT_TRUE(first->Held());
  EXPECT_FALSE(DataDirectoryLock(dir).Held());
  EXPECT_TRUE(DataDirectoryLock(test::TempDir()).Held());  // another directory is another game
  // The optional lets the first lock be destroyed mid-test, which must free the directory.
  first.reset();
  EXPECT_TRUE(DataDirectoryLock(dir).Held());
}
