// The triangles a graphic is made of, in its rectangle's local space (y up,
// origin at the pivot). Vertex colours multiply the graphic's colour.
#pragma once
#include "engine/render/Color.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::ui {

struct UiVertex {
  glm::vec2 position{0};
  glm::vec2 uv{0};
  Color color = Colors::White;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Corners from `min` to `max`, uvs likewise.
  void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, Color color = Colors::White) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
  }
};

}  // namespace engine::ui
