/*
 * Reduces a picture's alpha to one flag per block in a single pass, then answers box queries from
 * the flags alone, so the picture need not outlive the constructor. A flag starts true, and one
 * texel with alpha below 255 clears it for good.
 */
#include "engine/render/OpacityMap.h"

#include <algorithm>

namespace engine {

OpacityMap::OpacityMap(const PixelImage& image)
    : _size(image.size()), _blocks((image.size() + (Block - 1)) / Block) {
  // A 0 × 7 picture would round up to 0 × 2 blocks, so both sizes are zeroed together.
  if (image.empty()) {
    _size = _blocks = glm::ivec2(0);
    return;
  }
  _opaque.assign(static_cast<std::size_t>(_blocks.x) * static_cast<std::size_t>(_blocks.y), true);
  const std::uint8_t* data = image.data();
  for (int y = 0; y < _size.y; ++y) {
    const std::uint8_t* row = data + static_cast<std::size_t>(y) * static_cast<std::size_t>(_size.x) * 4;
    const std::size_t blockRow = static_cast<std::size_t>(y / Block) * static_cast<std::size_t>(_blocks.x);
    for (int x = 0; x < _size.x; ++x)
      if (row[static_cast<std::size_t>(x) * 4 + 3] != 255)
        _opaque[blockRow + static_cast<std::size_t>(x / Block)] = false;
  }
}

bool OpacityMap::Opaque(glm::ivec4 texels) const {
  if (empty()) return false;
  texels = {std::max(texels.x, 0), std::max(texels.y, 0), std::min(texels.z, _size.x),
            std::min(texels.w, _size.y)};
  if (texels.x >= texels.z || texels.y >= texels.w) return true;
  // The maxima are exclusive: a box ending at 8 gives (8 - 1) / 4 = 1, so block 2 is not
  // consulted.
  for (int by = texels.y / Block; by <= (texels.w - 1) / Block; ++by)
    for (int bx = texels.x / Block; bx <= (texels.z - 1) / Block; ++bx)
      if (!_opaque[static_cast<std::size_t>(by) * static_cast<std::size_t>(_blocks.x) +
                   static_cast<std::size_t>(bx)])
        return false;
  return true;
}

}  // namespace engine
