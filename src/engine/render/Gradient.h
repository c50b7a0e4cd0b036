// A colour gradient as the editor keeps one: colour keys at times from 0 to 1.
#pragma once
#include "engine/render/Color.h"

#include <vector>

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;  // 0 to 1
};

struct Gradient {
  std::vector<GradientColorKey> colorKeys;  // in time order
};

}  // namespace engine
