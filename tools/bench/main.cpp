// The benchmark: how fast and how light the game is, each figure beside its
// goal, measured against a bare window in the same run. Prints a table; the
// status is non-zero only when the benchmark itself could not run.
#include "ContentBench.h"
#include "PlayBench.h"
#include "Table.h"
#include "WindowBench.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Looks next to the running executable, so the defaults hold whatever directory the benchmark is
// started from. The current directory is used only when the link cannot be read.
fs::path Beside(const std::string& name) {
  std::error_code error;
  auto self = fs::read_symlink("/proc/self/exe", error);
  return (error ? fs::current_path() : self.parent_path()) / name;
}

void Print(const bench::Table& table) {
  // The starting widths are the lengths of the headings "figure", "measured" and "must reach", so
  // these fit even when the rows are shorter or the table is empty.
  std::size_t figure = 6, measured = 8, goal = 10;
  for (const auto& row : table) {
    figure = std::max(figure, row.figure.size());
    measured = std::max(measured, row.measured.size());
    goal = std::max(goal, row.goal.size());
  }
  // Captures the widths by reference, so it must be called after the loop above has settled them.
  // The note comes last and needs no padding.
  auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                  const std::string& e) {
    fmt::print("| {:<{}} | {:<{}} | {:<{}} | {:<4} | {}\n", a, figure, b, measured, c, goal, d, e);
  };
  line("figure", "measured", "must reach", "met", "");
  // The 2 added stands for the space on either side of a cell; the six fixed dashes are the 4 of
  // "met" plus the same 2.
  fmt::print("|{:-<{}}|{:-<{}}|{:-<{}}|------|\n", "", figure + 2, "", measured + 2, "", goal + 2);
  for (const auto& row : table) line(row.figure, row.measured, row.goal, row.met, row.note);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{
      "Measures the game's start-up, CPU, memory, frame work and content scaling against a bare window."};
  bool shortRun = false;
  // These defaults stay in force for each option that is not given, because parsing writes
  // straight into the structs.
  bench::WindowOptions windows{Beside("quibbel"), Beside("quibbel-drive"), Beside("quibbel-bench-window")};
  bench::PlayOptions play{Beside("assets")};
  bench::ContentOptions content;
  std::vector<std::string> skip;
  cli.add_flag("--short", shortRun,
               "a quick pass: one launch, short intervals, a few levels, smaller content");
  cli.add_option("--game", windows.game, "the game's binary");
  cli.add_option("--driver", windows.driver, "the test driver's binary");
  cli.add_option("--bare-window", windows.bareWindow, "the bare window's binary");
  cli.add_option("--assets", play.assets, "the baked assets");
  cli.add_option("--skip", skip, "parts to leave out: windows, play, content")
      ->check(CLI::IsMember({"windows", "play", "content"}));
  auto* levels = cli.add_option("--content-levels", content.levels, "levels of the generated content");
  auto* topics = cli.add_option("--content-topics", content.topics, "topics of the generated content");
  auto* pictures =
      cli.add_option("--content-pictures", content.picturesPerTopic, "pictures per generated topic");
  auto* played =
      cli.add_option("--content-played", content.playedLevels, "generated levels composed in a row");
  // Returns from main on a bad option or --help, before anything is measured.
  CLI11_PARSE(cli, argc, argv);
  // Must come after parsing, since count() tells whether an option was given: "--short
  // --content-levels 500" keeps 500 levels, while the other content sizes shrink.
  if (shortRun) {
    windows.launches = 1;
    windows.cpuSeconds = 1;
    windows.board = false;
    // First and last level are the same, so play covers one level.
    play.lastLevel = play.firstLevel;
    if (!levels->count()) content.levels = 200;
    if (!topics->count()) content.topics = 10;
    if (!pictures->count()) content.picturesPerTopic = 100;
    if (!played->count()) content.playedLevels = 20;
    content.loadRepeats = 1;
  }
  auto skipped = [&](const std::string& part) {
    return std::find(skip.begin(), skip.end(), part) != skip.end();
  };

  bench::Table table;
  int failures = 0;
  // Runs one part by itself: an exception is reported and counted, the next part still runs, and
  // rows already in the table stay. The time taken is printed in either case, on standard error,
  // so that standard output holds the table alone.
  auto run = [&](const std::string& part, auto&& body) {
    if (skipped(part)) return;
    auto start = std::chrono::steady_clock::now();
    try {
      body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "quibbel-bench: %s: %s\n", part.c_str(), e.what());
      ++failures;
    }
    std::fprintf(stderr, "quibbel-bench: %s took %.1f s\n", part.c_str(),
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  };
  run("windows", [&] { bench::RunWindows(windows, table); });
  run("play", [&] { bench::RunPlay(play, table); });
  run("content", [&] {
    bench::RunContent(content, table);
    // Replaces the note of the table's last row with the sizes really used, after both the short
    // defaults and the given options.
    if (shortRun)
      table.back().note = fmt::format("short run: {} levels, {} topics of {}", content.levels, content.topics,
                                      content.picturesPerTopic);
  });
  Print(table);
  return failures ? 1 : 0;
}
