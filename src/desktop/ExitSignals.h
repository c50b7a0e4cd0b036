// Turns SIGINT and SIGTERM into a flag that the host's frame loop reads, so
// that an interrupted game still closes in order: the handlers only set it.
#pragma once

namespace desktop {

class ExitSignals {
 public:
  // Installs the handlers; safe to call more than once.
  static void Install();
  // True once either signal has arrived.
  [[nodiscard]] static bool Raised();
  // Forgets an earlier signal, for tests.
  static void Reset();
};

}  // namespace desktop
