// Tests read the log through LogCapture; standard error stays quiet unless
// QUIBBEL_TEST_LOG is set, so that a failing test's own output stands out.
#include "engine/core/Log.h"

#include <cstdlib>

namespace {
const bool g_quiet = [] {
  if (!std::getenv("QUIBBEL_TEST_LOG")) engine::Log::SetStandardErrorEnabled(false);
  return true;
}();
}  // namespace
