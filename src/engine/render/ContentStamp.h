// Versions of what a draw shows (a texture's pixels, a material's values),
// taken from one counter for the whole run: a later change always carries a
// larger number than any earlier one, on any object, so a stamp never comes
// back for different content.
#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

inline std::uint64_t NextContentStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
