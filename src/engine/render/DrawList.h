// What one frame draws, before batching: meshes in drawing order, each with
// its texture, material and layer (a canvas). Positions are world units,
// which the UI keeps equal to window pixels, y growing upwards.
#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace engine {

class Texture;
class Material;

// A clip rectangle (x min, y min, x max, y max) that clips nothing.
inline constexpr glm::vec4 NoClip{-1e9f, -1e9f, 1e9f, 1e9f};

struct Vertex {
  glm::vec2 position{0};             // world units
  glm::vec2 uv{0};                   // texture coordinates, v growing upwards
  std::uint32_t color = 0xffffffff;  // PackColor()
  glm::vec4 clip = NoClip;           // world rectangle outside which the pixel is not drawn
};

struct DrawItem {
  const Texture* texture = nullptr;    // null: plain white
  const Material* material = nullptr;  // null: the default UI shader
  int layer = 0;                       // items never move across layers when batched
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  glm::vec4 bounds{0};  // world rectangle covered (after clipping), for overlap tests
};

// Pointers in items are valid for the frame in which the list is drawn.
class DrawList {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles, into `vertices`
  std::vector<DrawItem> items;

  void Clear() {
    vertices.clear();
    indices.clear();
    items.clear();
  }
  // Appends a mesh whose indices count from its own first vertex. Returns
  // false, adding nothing, when the mesh is empty or wholly clipped away.
  bool Add(const Texture* texture, const Material* material, int layer, std::span<const Vertex> meshVertices,
           std::span<const std::uint32_t> meshIndices);
  // An axis-aligned quad from `min` to `max` with uvs from `uvMin` to `uvMax`.
  bool AddQuad(const Texture* texture, const Material* material, int layer, glm::vec2 min, glm::vec2 max,
               Color color, glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1}, glm::vec4 clip = NoClip);
};

}  // namespace engine
