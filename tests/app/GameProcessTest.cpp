#include "process/ChildProcess.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

using namespace std::chrono_literals;

namespace {

// The GL driver, loaded and unloaded at run time, leaves allocations behind
// that the leak checker cannot even name; our own code's leaks are checked
// by the tests that run it in this process.
std::string ChildSanitizerOptions() {
  return "detect_leaks=0";
}

// What the game said on standard error, less the one warning of a machine
// without a sound card, on which the game plays on in silence.
std::string Complaints(const std::string& error) {
  std::string out;
  for (const auto& line : process::Lines(error))
    if (line.find("No sound device could be opened") == std::string::npos) out += line + "\n";
  return out;
}

class GameProcess : public ::testing::TestWithParam<int> {};

TEST_P(GameProcess, EndsInOrderOnASignalOnceItsFirstFrameIsShown) {
  process::ChildProcess game({QUIBBEL_GAME_PATH, "--verbose", "--data-dir", test::TempDir().string()},
                             {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", ChildSanitizerOptions()}});
  ASSERT_TRUE(game.WaitForError("first frame", 60s)) << game.error;
  game.Signal(GetParam());
  EXPECT_EQ(game.Wait(20s), 0) << game.error;
  // The renderer took the window's context, found its fonts and built its shaders.
  EXPECT_EQ(Complaints(game.error).find("error: "), std::string::npos) << game.error;
  EXPECT_EQ(Complaints(game.error).find("warning: "), std::string::npos) << game.error;
}

INSTANTIATE_TEST_SUITE_P(Signals, GameProcess, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& param) { return param.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

TEST(GameProcess, WithoutADisplaySaysSoInOneLine) {
  process::ChildProcess game({QUIBBEL_GAME_PATH, "--data-dir", test::TempDir().string()},
                             {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  auto status = game.Wait(20s);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  ASSERT_EQ(process::Lines(game.error).size(), 1u) << game.error;
  EXPECT_NE(game.error.find("display"), std::string::npos) << game.error;
}

}  // namespace

namespace {

// The game binary beside a copy of the baked assets whose level list is broken.
std::filesystem::path GameWithBrokenLevelList() {
  const auto root = test::TempDir();
  const std::filesystem::path baked = QUIBBEL_BAKED_DIR;
  std::filesystem::copy_file(QUIBBEL_GAME_PATH, root / "quibbel");
  std::filesystem::copy(baked, root / "assets", std::filesystem::copy_options::recursive);
  std::ofstream(root / "assets" / "Content" / "levels.json", std::ios::trunc) << "{\"levelData\": ";
  return root / "quibbel";
}

}  // namespace

TEST(GameProcess, BrokenBuiltInContentEndsTheGameAsAFailure) {
  process::ChildProcess game({GameWithBrokenLevelList().string(), "--data-dir", test::TempDir().string()},
                             {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", ChildSanitizerOptions()}});
  auto status = game.Wait(60s);
  ASSERT_TRUE(status) << "the game went on with nothing to play";
  EXPECT_NE(*status, 0) << "an end for broken content reads as an orderly exit";
  EXPECT_NE(game.error.find("levels.json"), std::string::npos) << game.error;
  EXPECT_EQ(process::Lines(Complaints(game.error)).size(), 1u) << game.error;
}

TEST(GameProcess, ASecondCopyOnTheSameDataDirectorySaysSoAndLeavesTheFirstAlone) {
  auto data = test::TempDir().string();
  process::ChildProcess first({QUIBBEL_GAME_PATH, "--verbose", "--data-dir", data},
                              {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", ChildSanitizerOptions()}});
  ASSERT_TRUE(first.WaitForError("first frame", 60s)) << first.error;
  process::ChildProcess second({QUIBBEL_GAME_PATH, "--data-dir", data},
                               {{"SDL_VIDEODRIVER", "offscreen"}, {"ASAN_OPTIONS", ChildSanitizerOptions()}});
  auto status = second.Wait(20s);
  ASSERT_TRUE(status);
  EXPECT_NE(*status, 0);
  EXPECT_NE(second.error.find("another copy of the game is using"), std::string::npos) << second.error;
  first.Signal(SIGTERM);
  EXPECT_EQ(first.Wait(20s), 0) << first.error;
}
