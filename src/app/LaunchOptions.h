// The command line of the game and of its test driver. Both take the same
// options; the driver adds its seed and its clock's starting time.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Program { Game, Driver };

struct LaunchOptions {
  std::optional<std::filesystem::path> dataDirectory;  // unset: the user's data directory
  std::string backend;                                 // empty: the stand-in served on loopback
  std::optional<glm::ivec2> windowSize;                // window pixels; unset: the default
  bool verbose = false;
  // The driver's only.
  std::uint64_t seed = 0;
  std::optional<std::int64_t> now;  // Unix seconds; unset: the true time at start
};

struct ParsedLaunch {
  // Set when the program should run; otherwise it exits with `exitCode`
  // after printing `output` to standard output and `error` (one line) to
  // standard error.
  std::optional<LaunchOptions> options;
  int exitCode = 0;
  std::string output;
  std::string error;

  // Prints `output` and `error` where they go; returns `exitCode`.
  [[nodiscard]] int Report() const;
};

// `arguments` excludes the program's name.
[[nodiscard]] ParsedLaunch ParseLaunchOptions(Program program, const std::vector<std::string>& arguments);
[[nodiscard]] ParsedLaunch ParseLaunchOptions(Program program, int argc, const char* const* argv);

// "540x960" → {540, 960}; unset for anything else, or a side outside 1..16384.
[[nodiscard]] std::optional<glm::ivec2> ParseWindowSize(const std::string& text);

// The game's version, as --version shows it.
[[nodiscard]] const char* ApplicationVersion();

}  // namespace app
