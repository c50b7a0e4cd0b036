/*
 * Runs the data directory resolver and the desktop device on scratch folders while changing the
 * process environment. The variables the tests touch end up unset, so later tests in the same
 * process cannot count on them.
 */
#include "desktop/DataDirectory.h"
#include "desktop/DesktopDevice.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace desktop;

namespace {

TEST(DataDirectory, MakesTheRequestedDirectoryAndRefusesAFileInItsWay) {
  auto base = test::TempDir();
  auto made = ResolveDataDirectory(base / "a" / "b");
  EXPECT_TRUE(std::filesystem::is_directory(made));
  EXPECT_TRUE(made.is_absolute());
  std::ofstream(base / "file") << "x";
  EXPECT_THROW((void)ResolveDataDirectory(base / "file"), DataDirectoryError);
}

TEST(DataDirectory, DefaultsToTheUsersDataDirectory) {
  auto base = test::TempDir();
  // The final 1 replaces a value that is already set.
  setenv("XDG_DATA_HOME", base.c_str(), 1);
  EXPECT_EQ(ResolveDataDirectory(std::nullopt), base / "quibbel");
  unsetenv("XDG_DATA_HOME");
}

TEST(DesktopDevice, DescribesADesktopWithTheSystemsNameAndTheUsersLanguage) {
  DesktopDevice device(test::TempDir(), nullptr);
  auto description = device.Specs();
  EXPECT_EQ(description.model, "Desktop");
  // rfind from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(description.operatingSystem.rfind("Linux ", 0), 0u) << description.operatingSystem;
  EXPECT_GT(description.systemMemoryMB, 0);
  EXPECT_EQ(device.KeyboardHeight(), 0);
  // One identifier per data directory, which never carries its path.
  auto directory = test::TempDir();
  auto id = DesktopDevice(directory, nullptr).Specs().uniqueIdentifier;
  EXPECT_EQ(id, DesktopDevice(directory, nullptr).Specs().uniqueIdentifier);
  EXPECT_NE(id, description.uniqueIdentifier);
  EXPECT_EQ(id.find(directory.filename().string()), std::string::npos) << id;

  unsetenv("LANGUAGE");
  // The device was made before this change, so LocaleName has to read the environment when called.
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(device.LocaleName(), "pt-BR");
  setenv("LC_ALL", "C", 1);
  // With these gone and LC_ALL at "C", no variable names a language and "en" is expected.
  unsetenv("LC_MESSAGES");
  unsetenv("LANG");
  EXPECT_EQ(device.LocaleName(), "en");
  unsetenv("LC_ALL");
}

}  // namespace
