/*
 * Keeps a picture as one packed byte buffer, with no padding between rows. Both constructors
 * establish that it holds exactly width × height × 4 bytes. At and Set reach it through Offset,
 * which checks the bounds, while Fill and FlipVertically walk the bytes directly and rely on that
 * size.
 */
#include "engine/render/PixelImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

// A negative side counts as 0. The members `_width` and `_height` are declared before `_bytes`, so
// the buffer is sized from the clamped values.
PixelImage::PixelImage(int width, int height, Rgba8 fill)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
  Fill(fill);
}

PixelImage::PixelImage(int width, int height, std::vector<std::uint8_t> bytes)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _bytes(std::move(bytes)) {
  if (_bytes.size() != static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4)
    throw std::invalid_argument("pixel buffer of " + std::to_string(_bytes.size()) + " bytes for a " +
                                std::to_string(width) + "x" + std::to_string(height) + " picture");
}

// In a picture 10 wide, (3, 2) gives (2 × 10 + 3) × 4 = 92, the offset of its red byte.
std::size_t PixelImage::Offset(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height)
    throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") outside " +
                            std::to_string(_width) + "x" + std::to_string(_height));
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 4;
}

Rgba8 PixelImage::At(int x, int y) const {
  auto o = Offset(x, y);
  return {_bytes[o], _bytes[o + 1], _bytes[o + 2], _bytes[o + 3]};
}

void PixelImage::Set(int x, int y, Rgba8 p) {
  auto o = Offset(x, y);
  _bytes[o] = p.r;
  _bytes[o + 1] = p.g;
  _bytes[o + 2] = p.b;
  _bytes[o + 3] = p.a;
}

void PixelImage::Fill(Rgba8 p) {
  for (std::size_t o = 0; o + 3 < _bytes.size(); o += 4) {
    _bytes[o] = p.r;
    _bytes[o + 1] = p.g;
    _bytes[o + 2] = p.b;
    _bytes[o + 3] = p.a;
  }
}

void PixelImage::FlipVertically() {
  auto row = static_cast<std::size_t>(_width) * 4;
  // Each swap settles two rows, so half the height is enough; of 5 rows, row 2 stays where it is.
  for (int y = 0; y < _height / 2; ++y) {
    auto a = _bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row);
    auto b = _bytes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(_height - 1 - y) * row);
    std::swap_ranges(a, a + static_cast<std::ptrdiff_t>(row), b);
  }
}

}  // namespace engine
