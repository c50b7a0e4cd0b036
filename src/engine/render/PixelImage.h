// A picture in memory: RGBA8 pixels, rows from the top, straight alpha. What
// decoders produce, textures upload and the offscreen renderer reads back.
#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height, Rgba8 fill = {});
  // Takes `bytes` as width × height × 4 bytes, rows from the top.
  PixelImage(int width, int height, std::vector<std::uint8_t> bytes);

  int width() const { return _width; }
  int height() const { return _height; }
  glm::ivec2 size() const { return {_width, _height}; }
  bool empty() const { return _width == 0 || _height == 0; }

  // (x, y) from the top left; throws std::out_of_range outside the picture.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 pixel);
  void Fill(Rgba8 pixel);
  void FlipVertically();

  const std::uint8_t* data() const { return _bytes.data(); }
  std::uint8_t* data() { return _bytes.data(); }
  const std::vector<std::uint8_t>& bytes() const { return _bytes; }

 private:
  std::size_t Offset(int x, int y) const;
  int _width = 0;
  int _height = 0;
  std::vector<std::uint8_t> _bytes;
};

}  // namespace engine
