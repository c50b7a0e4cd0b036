/*
 * Checks how command-line arguments become launch options, or a text and an exit code when the
 * program is not to start. ParseLaunchOptions is told which program it parses for, since the
 * driver takes options that the game refuses. The last test starts both built programs to see a
 * refusal from outside.
 */
#include "app/LaunchOptions.h"
#include "process/ChildProcess.h"

#include <gtest/gtest.h>

using namespace app;
using Args = std::vector<std::string>;

namespace {

TEST(LaunchOptions, ReadsEveryOption) {
  auto game = ParseLaunchOptions(
      Program::Game,
      Args{"--data-dir", "/tmp/q", "--backend", "http://127.0.0.1:8080", "--size", "360x640", "--verbose"});
  ASSERT_TRUE(game.options);
  EXPECT_EQ(game.options->dataDirectory, std::filesystem::path("/tmp/q"));
  EXPECT_EQ(game.options->backend, "http://127.0.0.1:8080");
  EXPECT_EQ(game.options->windowSize, glm::ivec2(360, 640));
  EXPECT_TRUE(game.options->verbose);

  auto defaults = ParseLaunchOptions(Program::Game, Args{});
  ASSERT_TRUE(defaults.options);
  // Data directory and window size stay empty when not given, so a caller can tell that from a
  // chosen value; the backend uses an empty string for the same.
  EXPECT_FALSE(defaults.options->dataDirectory);
  EXPECT_FALSE(defaults.options->windowSize);
  EXPECT_TRUE(defaults.options->backend.empty());

  auto driver = ParseLaunchOptions(Program::Driver, Args{"--seed", "42", "--now", "1767225600"});
  ASSERT_TRUE(driver.options);
  EXPECT_EQ(driver.options->seed, 42u);
  EXPECT_EQ(driver.options->now, 1767225600);
}

TEST(LaunchOptions, HelpAndVersionGoToStandardOutput) {
  auto help = ParseLaunchOptions(Program::Driver, Args{"--help"});
  // No options with exit code 0 means stop, but not as a failure; a bad option differs by its
  // non-zero code.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  for (auto* option : {"--data-dir", "--backend", "--size", "--verbose", "--seed", "--now"})
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  auto version = ParseLaunchOptions(Program::Game, Args{"--version"});
  EXPECT_EQ(version.output, std::string("quibbel ") + ApplicationVersion() + "\n");
}

TEST(LaunchOptions, ABadOptionIsOneLineAndANonZeroExit) {
  struct Case {
    Program program;
    Args arguments;
  };
  // `--seed 1` fails for the game alone, as the driver accepts the option. "540x960x2" fails
  // because of what follows a valid size, and "0x960" because a side is zero.
  for (auto& c : std::vector<Case>{{Program::Game, {"--bogus"}},
                                   {Program::Game, {"extra"}},
                                   {Program::Game, {"--size"}},
                                   {Program::Game, {"--size", "540"}},
                                   {Program::Game, {"--size", "0x960"}},
                                   {Program::Game, {"--size", "540x960x2"}},
                                   {Program::Game, {"--backend", "ftp://example.com"}},
                                   {Program::Game, {"--seed", "1"}},
                                   {Program::Driver, {"--seed", "many"}},
                                   {Program::Driver, {"--now", "-5"}}}) {
    auto parsed = ParseLaunchOptions(c.program, c.arguments);
    std::string shown = c.arguments[0] + (c.arguments.size() > 1 ? " " + c.arguments[1] : "");
    EXPECT_FALSE(parsed.options) << shown;
    EXPECT_NE(parsed.exitCode, 0) << shown;
    EXPECT_EQ(process::Lines(parsed.error).size(), 1u) << shown << ": " << parsed.error;
    // The complaint goes to standard error alone, so a script reading the output does not take it
    // for a result.
    EXPECT_TRUE(parsed.output.empty()) << shown;
  }
}

TEST(LaunchOptions, BothProgramsRefuseABadOptionInOneLine) {
  for (auto* program : {QUIBBEL_GAME_PATH, QUIBBEL_DRIVE_PATH}) {
    process::ChildProcess child({program, "--size", "big"});
    // At the time-out Wait returns an empty optional, which is not equal to 2, so a program that
    // starts in spite of the bad size fails here too.
    EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 2) << program;
    EXPECT_EQ(process::Lines(child.error).size(), 1u) << child.error;
    EXPECT_TRUE(child.output.empty()) << child.output;
  }
}

}  // namespace
