// Where a picture is wholly opaque, one bit for each block of Block × Block
// texels: what the frame damage needs to know of a picture whose pixels are
// no longer kept in memory. Made on any thread.
#pragma once
#include "engine/render/PixelImage.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class OpacityMap {
 public:
  static constexpr int Block = 4;  // texels a side

  OpacityMap() = default;
  explicit OpacityMap(const PixelImage& image);

  bool empty() const { return _blocks.x == 0 || _blocks.y == 0; }
  // Whether every texel in `texels` (min x, min y, max x, max y, exclusive,
  // rows from the top) is opaque. Answered by whole blocks, so a box that
  // only touches a block with a clear texel reads as not opaque.
  [[nodiscard]] bool Opaque(glm::ivec4 texels) const;

 private:
  glm::ivec2 _size{0};
  glm::ivec2 _blocks{0};
  std::vector<bool> _opaque;  // rows of blocks from the top
};

}  // namespace engine
