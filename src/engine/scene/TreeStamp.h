// A count that moves on whenever the shape of the scene tree changes: an
// object or component comes or goes, an object is switched on or off, or a
// transform changes parent or place among its siblings. What walks the tree
// may keep what it found for as long as the count holds. Components switched
// on or off do not move it. Main thread only.
#pragma once
#include <cstdint>

namespace engine {

class TreeStamp {
 public:
  [[nodiscard]] static std::uint64_t Now() { return s_stamp; }
  static void Changed() { ++s_stamp; }

 private:
  static inline std::uint64_t s_stamp = 0;
};

}  // namespace engine
