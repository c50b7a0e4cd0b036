// Which pixels a frame changes against the frame before it. The renderer
// keeps the last frame's picture and draws again only inside the rectangles
// this returns: a still board under a few drifting sparkles and a shrinking
// countdown bar costs the size of those, not of the whole window.
//
// Two frames' draw lists are matched item by item and, within a matched
// item, triangle by triangle; whatever differs (geometry, colour, clip,
// texture, material, layer, a texture's or material's content) damages the
// area it covered before and the one it covers now. Items drawn from a
// render texture change without notice and damage their area every frame.
// A change that an unchanged opaque quad drawn later hides wholly (a
// sparkle behind a panel) damages nothing.
// Pure CPU work: testable without a graphics device.
#pragma once
#include "engine/render/DrawList.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class FrameDamage {
 public:
  // Pixel rectangles (x min, y min, x max, y max; y from the bottom, as the
  // world's) are snapped outwards to tiles of this many pixels.
  static constexpr int TileSize = 32;

  struct Result {
    bool whole = false;  // draw everything: nothing kept matches
    // Disjoint rectangles to draw again, in pixels of the target; empty
    // with `whole` false when the frame shows what the last one did.
    std::vector<glm::ivec4> rects;
  };

  // Compares `list` with the list given last time, and keeps it for the
  // next call. World units span `worldSize` over `pixels`.
  Result Compare(const DrawList& list, glm::vec2 worldSize, glm::ivec2 pixels);
  // The next comparison draws everything (the kept picture is gone).
  void Invalidate() { _valid = false; }

 private:
  struct Stamp {
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    int layer = 0;
    std::uint64_t content = 0;  // the latest stamp of what it samples
    bool live = false;          // samples a render texture
  };
  // A changed area, from the item at `index`.
  struct Change {
    glm::ivec4 pixels;
    std::size_t index;
  };
  static Stamp StampOf(const DrawItem& item);
  glm::ivec4 ToPixels(glm::vec4 world) const;
  void Damage(glm::vec4 world, std::size_t index);
  void DamageTriangle(const DrawList& list, const DrawItem& item, std::uint32_t first, std::size_t index);
  // Adds the pixels that the quads of the item at `index` wholly cover with
  // opaque colour to _occluders.
  void FindOccluders(const DrawList& list, std::size_t index);
  bool Opaque(const Texture& texture, glm::vec2 uvMin, glm::vec2 uvMax, float texelsPerPixel);
  void Keep(const DrawList& list, std::vector<Stamp> stamps);

  bool _valid = false;
  glm::vec2 _world{0};
  glm::ivec2 _pixels{0};
  glm::ivec2 _grid{0};
  glm::vec2 _scale{1};
  std::vector<std::uint8_t> _tiles;  // rows from the bottom
  std::vector<Change> _changes, _occluders;
  struct OpaqueKey {
    const Texture* texture;
    std::uint64_t version;
    glm::ivec4 texels;
    bool operator==(const OpaqueKey&) const = default;
  };
  std::vector<std::pair<OpaqueKey, bool>> _opaque;  // regions of textures looked at, a small cache
  DrawList _kept;
  std::vector<Stamp> _stamps;
};

}  // namespace engine
