#include "desktop/ExitSignals.h"

#include <csignal>

namespace desktop {
namespace {
volatile std::sig_atomic_t g_raised = 0;

extern "C" void OnExitSignal(int /*signal*/) {
  g_raised = 1;
}
}  // namespace

void ExitSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnExitSignal;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a sleeping frame loop wakes up and sees the flag at once.
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool ExitSignals::Raised() {
  return g_raised != 0;
}

void ExitSignals::Reset() {
  g_raised = 0;
}

}  // namespace desktop
