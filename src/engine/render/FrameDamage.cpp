/*
 * Walks the new draw list beside a kept copy of the last one and turns the differences into
 * tile-aligned rectangles. During the walk, Damage gathers changed pixel boxes and FindOccluders
 * gathers boxes that unchanged quads cover. The two are set against each other after the walk,
 * since a covering quad comes later in the list than what it hides. The remaining boxes mark tiles
 * in a grid, whose runs are merged into the result. _pixels and _scale must be set before any of
 * the helpers run, because they all work in pixels of the current target.
 */
#include "engine/render/FrameDamage.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Exact equality, so the smallest move counts as a change. Callers reach the vertices through the
// indices, so a mesh that only shifted within the vertex array still matches.
bool Same(const Vertex& a, const Vertex& b) {
  return a.position == b.position && a.uv == b.uv && a.color == b.color && a.clip == b.clip;
}

}  // namespace

// The larger of the texture's version and the material's latest stamp stands for both, so Compare
// needs a single number per item. An item with neither keeps 0.
FrameDamage::Stamp FrameDamage::StampOf(const DrawItem& item) {
  Stamp stamp{item.texture, item.material, item.layer, 0, false};
  if (item.texture) {
    stamp.content = item.texture->Version();
    stamp.live = dynamic_cast<const RenderTexture*>(item.texture) != nullptr;
  }
  if (item.material) stamp.content = std::max(stamp.content, item.material->LatestStamp(stamp.live));
  return stamp;
}

// At a scale of 2, world x from 10.2 to 12.1 gives 20.4 to 24.2, rounded out to 20 and 25 and
// widened to 19 and 26. A box off the window comes back with its min at or beyond its max.
glm::ivec4 FrameDamage::ToPixels(glm::vec4 world) const {
  // A pixel more on each side: a pixel whose centre an edge just misses is
  // still drawn by the triangle beside it.
  int x0 = static_cast<int>(std::floor(world.x * _scale.x)) - 1;
  int y0 = static_cast<int>(std::floor(world.y * _scale.y)) - 1;
  int x1 = static_cast<int>(std::ceil(world.z * _scale.x)) + 1;
  int y1 = static_cast<int>(std::ceil(world.w * _scale.y)) + 1;
  return {std::max(x0, 0), std::max(y0, 0), std::min(x1, _pixels.x), std::min(y1, _pixels.y)};
}

// Empty boxes stop here, so those that reach the tile loop in Compare lie within the grid. The
// index records the drawing position, as only a later item can hide this change.
void FrameDamage::Damage(glm::vec4 world, std::size_t index) {
  glm::ivec4 r = ToPixels(world);
  if (r.x >= r.z || r.y >= r.w) return;
  _changes.push_back({r, index});
}

// Damages the box around one triangle, not its exact shape. The triangle is read from whichever
// list is passed, so the same code serves the old and the new one.
void FrameDamage::DamageTriangle(const DrawList& list, const DrawItem& item, std::uint32_t first,
                                 std::size_t index) {
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (std::uint32_t k = 0; k < 3; ++k) {
    const glm::vec2 p = list.vertices[list.indices[item.firstIndex + first + k]].position;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // The item's bounds are its mesh's, clipped.
  lo = glm::max(lo, glm::vec2(item.bounds.x, item.bounds.y));
  hi = glm::min(hi, glm::vec2(item.bounds.z, item.bounds.w));
  // A triangle clipped away must be dropped before ToPixels, which would widen an empty box into a
  // real one: 5 to 5 would become 4 to 6.
  if (lo.x >= hi.x || lo.y >= hi.y) return;
  Damage({lo.x, lo.y, hi.x, hi.y}, index);
}

// Tells whether all the texels a quad may sample are opaque. False is the answer in doubt: it
// costs some drawing, whereas a wrong true would leave old pixels on the screen.
bool FrameDamage::Opaque(const Texture& texture, glm::vec2 uvMin, glm::vec2 uvMax, float texelsPerPixel) {
  if (texture.size().x <= 0 || texture.size().y <= 0) return false;
  // Coordinates beyond 0 to 1 wrap or clamp, which one box of texels cannot describe.
  if (uvMin.x < 0 || uvMin.y < 0 || uvMax.x > 1 || uvMax.y > 1) return false;
  const glm::ivec2 size = texture.size();
  // Filtering reaches a texel beyond the rectangle; a smaller mipmap level
  // averages over as many texels as a pixel spans, and more.
  int reach = 1;
  // At 2.5 texels per pixel the reach is 2 + 3 * 2 = 8 texels; an enlarged picture, with a ratio
  // below 1, still gets 2 + 1 * 2 = 4.
  if (texture.settings().filter == TextureFilter::Trilinear)
    reach = 2 + static_cast<int>(std::ceil(std::max(texelsPerPixel, 1.0f))) * 2;
  // Rows go from the top; v grows upwards.
  glm::ivec4 texels{static_cast<int>(std::floor(uvMin.x * static_cast<float>(size.x))) - reach,
                    static_cast<int>(std::floor((1 - uvMax.y) * static_cast<float>(size.y))) - reach,
                    static_cast<int>(std::ceil(uvMax.x * static_cast<float>(size.x))) + reach,
                    static_cast<int>(std::ceil((1 - uvMin.y) * static_cast<float>(size.y))) + reach};
  // With a height of 100, v from 0.5 to 1 is rows 0 to 50; a reach of 1 makes that -1 to 51, cut
  // here to 0 to 51.
  texels = {std::max(texels.x, 0), std::max(texels.y, 0), std::min(texels.z, size.x),
            std::min(texels.w, size.y)};
  // The version is part of the key, so a texture whose content has moved on is looked at again.
  OpaqueKey key{&texture, texture.Version(), texels};
  for (auto& [k, opaque] : _opaque)
    if (k == key) return opaque;
  const bool opaque = texture.Opaque(texels);
  // The search is linear, so the cache is kept to 256 entries. Emptying it whole needs no record
  // of age and costs one new look at each region still in use.
  if (_opaque.size() >= 256) _opaque.clear();
  _opaque.emplace_back(key, opaque);
  return opaque;
}

// Compare calls this only for items found unchanged: a quad that itself needs drawing again cannot
// vouch for the pixels beneath it.
void FrameDamage::FindOccluders(const DrawList& list, std::size_t index) {
  const DrawItem& item = list.items[index];
  if (item.material) return;  // only the default shader is known to keep alpha
  const std::uint32_t* at = &list.indices[item.firstIndex];
  for (std::uint32_t q = 0; q + 6 <= item.indexCount; q += 6) {
    // Two triangles of the usual quad: 0 1 2, 2 3 0.
    if (at[q + 2] != at[q + 3] || at[q] != at[q + 5]) continue;
    // Indices 4 5 6, 6 7 4 match the pattern; the fourth corner, 7, is at offset 4.
    const Vertex* v[4] = {&list.vertices[at[q]], &list.vertices[at[q + 1]], &list.vertices[at[q + 2]],
                          &list.vertices[at[q + 4]]};
    bool ok = true;
    // Alpha is the top byte of the colour. One corner below 255 would let what lies beneath shine
    // through part of the quad.
    for (auto* vertex : v) ok = ok && (vertex->color >> 24) == 255 && vertex->clip == v[0]->clip;
    if (!ok) continue;
    // Axis-aligned, with texture coordinates that follow the axes.
    const glm::vec2 lo =
        glm::min(glm::min(v[0]->position, v[1]->position), glm::min(v[2]->position, v[3]->position));
    const glm::vec2 hi =
        glm::max(glm::max(v[0]->position, v[1]->position), glm::max(v[2]->position, v[3]->position));
    for (auto* vertex : v) {
      const glm::vec2 p = vertex->position;
      ok = ok && (p.x == lo.x || p.x == hi.x) && (p.y == lo.y || p.y == hi.y);
    }
    // The first edge runs vertically in one case and horizontally in the other; either way the
    // corners go round the box without crossing it. Repeated corners flatten the box, which the
    // test of lo against hi rejects.
    const bool straight = v[0]->position.x == v[1]->position.x && v[1]->position.y == v[2]->position.y &&
                          v[2]->position.x == v[3]->position.x && v[3]->position.y == v[0]->position.y;
    const bool turned = v[0]->position.y == v[1]->position.y && v[1]->position.x == v[2]->position.x &&
                        v[2]->position.y == v[3]->position.y && v[3]->position.x == v[0]->position.x;
    if (!ok || !(straight || turned) || lo.x >= hi.x || lo.y >= hi.y) continue;
    if (item.texture) {
      const glm::vec2 uvLo = glm::min(glm::min(v[0]->uv, v[1]->uv), glm::min(v[2]->uv, v[3]->uv));
      const glm::vec2 uvHi = glm::max(glm::max(v[0]->uv, v[1]->uv), glm::max(v[2]->uv, v[3]->uv));
      const float perPixel = std::max(
          (uvHi.x - uvLo.x) * static_cast<float>(item.texture->width()) / ((hi.x - lo.x) * _scale.x),
          (uvHi.y - uvLo.y) * static_cast<float>(item.texture->height()) / ((hi.y - lo.y) * _scale.y));
      if (!Opaque(*item.texture, uvLo, uvHi, perPixel)) continue;
    }
    // The pixels wholly inside the quad and its clip.
    const glm::vec4& clip = v[0]->clip;
    const glm::vec2 inLo = glm::max(lo, glm::vec2(clip.x, clip.y)) * _scale;
    const glm::vec2 inHi = glm::min(hi, glm::vec2(clip.z, clip.w)) * _scale;
    // Rounds inwards, the opposite of ToPixels: 10.3 to 20.7 becomes 11 to 20, so a partly covered
    // pixel does not count as hidden.
    glm::ivec4 r{static_cast<int>(std::ceil(inLo.x)), static_cast<int>(std::ceil(inLo.y)),
                 static_cast<int>(std::floor(inHi.x)), static_cast<int>(std::floor(inHi.y))};
    if (r.x < r.z && r.y < r.w) _occluders.push_back({r, index});
  }
}

FrameDamage::Result FrameDamage::Compare(const DrawList& list, glm::vec2 worldSize, glm::ivec2 pixels) {
  Result result;
  std::vector<Stamp> stamps;
  stamps.reserve(list.items.size());
  for (auto& item : list.items) stamps.push_back(StampOf(item));

  // Kept geometry says nothing about a picture of another size, so everything is drawn. The list
  // is kept all the same, for the next call to compare with. A target without pixels leaves _valid
  // false.
  if (!_valid || worldSize != _world || pixels != _pixels || pixels.x <= 0 || pixels.y <= 0) {
    result.whole = true;
    _world = worldSize;
    _pixels = pixels;
    _valid = pixels.x > 0 && pixels.y > 0;
    Keep(list, std::move(stamps));
    return result;
  }

  // Rounds up: 100 pixels need (100 + 31) / 32 = 4 tiles, the last one partly outside.
  _grid = (pixels + TileSize - 1) / TileSize;
  _tiles.assign(static_cast<std::size_t>(_grid.x) * static_cast<std::size_t>(_grid.y), 0);
  _scale = glm::vec2(pixels) / glm::max(worldSize, glm::vec2(1e-6f));
  _changes.clear();
  _occluders.clear();

  // Items are paired by position, so one inserted early in the list sets those after it against
  // different neighbours.
  const std::size_t count = std::max(list.items.size(), _kept.items.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= _kept.items.size()) {
      Damage(list.items[i].bounds, i);
      continue;
    }
    if (i >= list.items.size()) {
      Damage(_kept.items[i].bounds, i);
      continue;
    }
    const DrawItem& before = _kept.items[i];
    const DrawItem& now = list.items[i];
    const Stamp& a = _stamps[i];
    const Stamp& b = stamps[i];
    if (a.texture != b.texture || a.material != b.material || a.layer != b.layer || a.content != b.content ||
        a.live || b.live) {
      Damage(before.bounds, i);
      Damage(now.bounds, i);
      continue;
    }
    if (before.indexCount == now.indexCount && before.bounds == now.bounds) {
      // The common case, a still item: one pass over its vertices.
      bool same = true;
      for (std::uint32_t k = 0; k < now.indexCount && same; ++k)
        same = Same(_kept.vertices[_kept.indices[before.firstIndex + k]],
                    list.vertices[list.indices[now.firstIndex + k]]);
      if (same) {
        FindOccluders(list, i);
        continue;
      }
    }
    const std::uint32_t triangles = std::max(before.indexCount, now.indexCount) / 3;
    for (std::uint32_t t = 0; t < triangles; ++t) {
      const std::uint32_t first = t * 3;
      // With 6 indices before and 12 now, triangles 0 and 1 are compared, while 2 and 3 exist only
      // in the new list and damage only their new area.
      const bool inBefore = first + 3 <= before.indexCount, inNow = first + 3 <= now.indexCount;
      bool same = inBefore && inNow;
      for (std::uint32_t k = 0; k < 3 && same; ++k)
        same = Same(_kept.vertices[_kept.indices[before.firstIndex + first + k]],
                    list.vertices[list.indices[now.firstIndex + first + k]]);
      if (same) continue;
      if (inBefore) DamageTriangle(_kept, before, first, i);
      if (inNow) DamageTriangle(list, now, first, i);
    }
  }
  // Comes after the walk, which reads _kept as the old frame. The changes hold pixels and
  // positions, so replacing the lists does not disturb them.
  Keep(list, std::move(stamps));

  // What an unchanged opaque quad drawn later wholly covers shows as before.
  bool any = false;
  for (auto& change : _changes) {
    const glm::ivec4& r = change.pixels;
    // One quad must cover the whole change; two that cover half each hide nothing.
    bool hidden = std::any_of(_occluders.begin(), _occluders.end(), [&](const Change& o) {
      return o.index > change.index && o.pixels.x <= r.x && o.pixels.y <= r.y && o.pixels.z >= r.z &&
             o.pixels.w >= r.w;
    });
    if (hidden) continue;
    // The max is exclusive: pixels 30 to 64 end at 63 / 32 = 1, where 64 / 32 would mark a tile
    // too many.
    for (int ty = r.y / TileSize; ty <= (r.w - 1) / TileSize; ++ty)
      for (int tx = r.x / TileSize; tx <= (r.z - 1) / TileSize; ++tx)
        _tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_grid.x) +
               static_cast<std::size_t>(tx)] = 1;
    any = true;
  }
  if (!any) return result;

  // Runs of damaged tiles in each row; a run that spans the same columns as
  // one in the row below grows that rectangle instead of starting its own.
  struct Open {
    // An index into `tiles`, which stays good when that vector grows.
    int x0, x1, rect;
  };
  std::vector<Open> open, next;
  std::vector<glm::ivec4> tiles;  // in tiles, max exclusive
  for (int ty = 0; ty < _grid.y; ++ty) {
    next.clear();
    const std::uint8_t* row = &_tiles[static_cast<std::size_t>(ty) * static_cast<std::size_t>(_grid.x)];
    for (int tx = 0; tx < _grid.x;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < _grid.x && row[end]) ++end;
      auto below =
          std::find_if(open.begin(), open.end(), [&](const Open& o) { return o.x0 == tx && o.x1 == end; });
      if (below != open.end()) {
        tiles[static_cast<std::size_t>(below->rect)].w = ty + 1;
        next.push_back(*below);
      } else {
        // An aggregate, which the fuzz build's compiler cannot emplace.
        next.push_back({tx, end, static_cast<int>(tiles.size())});  // NOLINT(modernize-use-emplace)
        tiles.emplace_back(tx, ty, end, ty + 1);
      }
      tx = end;
    }
    // Runs of the previous row that were not continued drop out here, their rectangles finished.
    std::swap(open, next);
  }
  result.rects.reserve(tiles.size());
  for (auto& t : tiles)
    result.rects.emplace_back(t.x * TileSize, t.y * TileSize, std::min(t.z * TileSize, pixels.x),
                              std::min(t.w * TileSize, pixels.y));
  return result;
}

// Copies the list, since the caller may clear its own. The kept texture and material pointers are
// compared in the next call but not followed, as they are promised valid for one frame only.
void FrameDamage::Keep(const DrawList& list, std::vector<Stamp> stamps) {
  _kept.vertices.assign(list.vertices.begin(), list.vertices.end());
  _kept.indices.assign(list.indices.begin(), list.indices.end());
  _kept.items.assign(list.items.begin(), list.items.end());
  _stamps = std::move(stamps);
}

}  // namespace engine
