// Where tests find the project's own files.
#pragma once
#include <filesystem>

namespace test {
// The source tree's root, handed to every test by CTest.
std::filesystem::path SourceDir();
// A fresh, empty directory that lives until the process exits.
std::filesystem::path TempDir();
}  // namespace test
