// quibbel-soak: the long runs. `kills` plays the test driver as a child
// process and kills it at random moments; `disk` plays the game in process
// with its file writes failing. Both take a seed and a length, print a
// summary and exit non-zero on a breach, naming what reproduces it.
#include "DiskSoak.h"
#include "KillSoak.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <iostream>

namespace {

std::filesystem::path FreshDirectory(const char* what) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / (std::string("quibbel-soak-") + what + "-XXXXXX"));
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory for the soak");
  return std::filesystem::path(pattern) / "data";
}

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Long runs that kill the game and fail its disk"};
  cli.require_subcommand(1);

  soak::KillOptions kills;
  kills.driver = ProgramFolder().parent_path() / "quibbel-drive";
  auto* killCommand = cli.add_subcommand("kills", "SIGKILL the test driver at random moments of play");
  killCommand->add_option("--seed", kills.seed, "seed of the moments and the play");
  killCommand->add_option("--kills", kills.kills, "how many kills")->check(CLI::PositiveNumber);
  killCommand->add_option("--driver", kills.driver, "the quibbel-drive program")->check(CLI::ExistingFile);
  killCommand->add_option("--data-dir", kills.dataDirectory, "the data directory (default: a fresh one)");

  soak::DiskOptions disk;
  disk.assetsDirectory = ProgramFolder().parent_path() / "assets";
  auto* diskCommand =
      cli.add_subcommand("disk", "play with every write failing, then a random tenth, then crashing");
  diskCommand->add_option("--seed", disk.seed, "seed of the failures and the play");
  diskCommand->add_option("--levels", disk.levels, "levels to try to win in each case")
      ->check(CLI::PositiveNumber);
  diskCommand->add_option("--assets", disk.assetsDirectory, "the baked assets")
      ->check(CLI::ExistingDirectory);
  diskCommand->add_option("--data-dir", disk.dataDirectory,
                          "where the cases keep their data (default: fresh)");

  CLI11_PARSE(cli, argc, argv);
  try {
    // A folder made here goes again after a clean run, and stays for a look after a breach.
    std::filesystem::path fresh;
    if (killCommand->parsed()) {
      if (kills.dataDirectory.empty()) kills.dataDirectory = fresh = FreshDirectory("kills");
      std::cout << "kills: seed " << kills.seed << ", data directory " << kills.dataDirectory.string()
                << "\n";
      auto report = soak::RunKills(kills, std::cout);
      soak::PrintKillSummary(kills, report, std::cout);
      if (report.breach.empty() && !fresh.empty()) std::filesystem::remove_all(fresh.parent_path());
      return report.breach.empty() ? 0 : 1;
    }
    if (disk.dataDirectory.empty()) disk.dataDirectory = fresh = FreshDirectory("disk").parent_path();
    std::cout << "disk: seed " << disk.seed << ", folder " << disk.dataDirectory.string() << "\n";
    bool whole = true;
    for (auto failure : {soak::DiskFailure::Every, soak::DiskFailure::Tenth, soak::DiskFailure::Crash}) {
      auto report = soak::RunDisk(disk, failure);
      soak::PrintDiskSummary(disk, report, std::cout);
      whole = whole && report.breaches.empty();
    }
    if (whole && !fresh.empty()) std::filesystem::remove_all(fresh);
    return whole ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "quibbel-soak: " << e.what() << "\n";
    return 2;
  }
}
