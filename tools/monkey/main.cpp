// quibbel-monkey: random play of the whole game, in process, on the driver's
// virtual clock. `--seed N --actions N --data-dir D`; exits 1 on a breach,
// naming the seed and the action, and 2 on a bad command line.
#include "Monkey.h"

#include "app/LaunchOptions.h"
#include "desktop/DataDirectoryLock.h"
#include "engine/device/Device.h"
#include "engine/device/DevicePort.h"

#include <CLI/CLI.hpp>

#include <unistd.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// For a crash, which no breach report catches: where the run was.
std::atomic<const monkey::Monkey*> g_running{nullptr};
std::uint64_t g_seed = 0;
// Asked to stop (SIGINT, SIGTERM): the run ends after its current action.
std::atomic<bool> g_stop{false};

void SayWhere() {
  char line[160];
  const monkey::Monkey* running = g_running.load();
  long long action = running ? static_cast<long long>(running->CurrentAction()) : 0;
  int n = std::snprintf(line, sizeof line, "quibbel-monkey: CRASH at action %lld (seed %llu)\n", action,
                        static_cast<unsigned long long>(g_seed));
  if (n > 0) [[maybe_unused]]
    auto written = write(STDERR_FILENO, line, static_cast<std::size_t>(n));
}

#if !defined(__SANITIZE_ADDRESS__)
void OnSignal(int signal) {
  SayWhere();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Random play of the whole game on a virtual clock, checked after every action."};
  monkey::Options options;
  std::string dataDirectory;
  cli.add_option("--seed", options.seed, "the seed of the actions and of the game")->capture_default_str();
  cli.add_option("--actions", options.actions, "how many actions")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--data-dir", dataDirectory, "the data directory (made when missing)")->required();
  cli.add_option("--progress", options.progressEvery, "a progress line on standard error every N actions");
  cli.add_flag("--trace", options.trace, "every action on standard error");
  CLI11_PARSE(cli, argc, argv);

  g_seed = options.seed;
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer reports the crash itself, then calls back.
  __sanitizer_set_death_callback(SayWhere);
#else
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(signal, OnSignal);
#endif
  options.stop = &g_stop;
  for (int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { g_stop = true; });
  std::set_terminate([] {
    SayWhere();
    std::abort();
  });

  try {
    options.dataDirectory = dataDirectory;
    std::filesystem::create_directories(options.dataDirectory);
    desktop::DataDirectoryLock lock(options.dataDirectory);
    if (!lock.Held()) {
      std::fprintf(stderr, "quibbel-monkey: another copy of the game is using %s\n", dataDirectory.c_str());
      return 2;
    }
    auto device = std::make_shared<engine::FixedDevicePort>();
    device->application = {app::ApplicationVersion(), "com.quibbel.game"};
    engine::Device::Install(device);
    monkey::Monkey monkey(options);
    g_running = &monkey;
    int status = monkey.Run(std::cout);
    g_running = nullptr;
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quibbel-monkey: %s\n", e.what());
    return 1;
  }
}
