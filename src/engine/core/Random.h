// The shared random source. Seeded once per run, so that a seed and the same
// input give the same game.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::mt19937_64& Engine();

  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A number in [min, max).
  static float Range(float min, float max);
  // A number in [0, 1).
  static float Value();
};

}  // namespace engine
