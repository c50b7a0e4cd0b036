/*
 * Draws all values from one generator with a fixed initial seed, so unseeded runs repeat the same
 * sequence.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937_64& Generator() {
  static std::mt19937_64 generator{0x51'7b'be'11ULL};
  return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  Generator().seed(seed);
}
std::mt19937_64& Random::Engine() {
  return Generator();
}

int Random::Range(int minInclusive, int maxExclusive) {
  // The distribution requires ordered bounds and includes its upper one, hence the minus 1:
  // Range(0, 3) gives 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

float Random::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
