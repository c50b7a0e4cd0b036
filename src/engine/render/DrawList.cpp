/*
 * Collects meshes into one shared vertex array and one shared index array, with an item for each
 * that records its textures, layer, index range and visible bounds. AddQuad builds four corners
 * and goes through Add, so both drop geometry in the same way.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {

bool DrawList::Add(const Texture* texture, const Material* material, int layer,
                   std::span<const Vertex> meshVertices, std::span<const std::uint32_t> meshIndices) {
  if (meshVertices.empty() || meshIndices.size() < 3) return false;
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (auto& v : meshVertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // Items of one mesh share a clip rectangle in practice; the first vertex's stands for all.
  const glm::vec4& clip = meshVertices.front().clip;
  lo = glm::max(lo, glm::vec2(clip.x, clip.y));
  hi = glm::min(hi, glm::vec2(clip.z, clip.w));
  // Nothing is appended for a mesh whose bounds miss the clip rectangle or have no area, so a
  // refusal leaves the list untouched.
  if (lo.x >= hi.x || lo.y >= hi.y) return false;
  // Taken before the insert, since mesh indices count from 0: with 10 vertices already stored,
  // index 2 becomes 12.
  auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
  // Built before the indices are appended, so that indices.size() is still the start of this
  // item's range.
  DrawItem item{texture,
                material,
                layer,
                static_cast<std::uint32_t>(indices.size()),
                static_cast<std::uint32_t>(meshIndices.size()),
                {lo.x, lo.y, hi.x, hi.y}};
  for (auto i : meshIndices) indices.push_back(base + i);
  items.push_back(item);
  return true;
}

bool DrawList::AddQuad(const Texture* texture, const Material* material, int layer, glm::vec2 min,
                       glm::vec2 max, Color color, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 clip) {
  auto c = PackColor(color);
  Vertex quad[4] = {{{min.x, min.y}, {uvMin.x, uvMin.y}, c, clip},
                    {{min.x, max.y}, {uvMin.x, uvMax.y}, c, clip},
                    {{max.x, max.y}, {uvMax.x, uvMax.y}, c, clip},
                    {{max.x, min.y}, {uvMax.x, uvMin.y}, c, clip}};
  static constexpr std::uint32_t quadIndices[6] = {0, 1, 2, 2, 3, 0};
  return Add(texture, material, layer, quad, quadIndices);
}

}  // namespace engine
