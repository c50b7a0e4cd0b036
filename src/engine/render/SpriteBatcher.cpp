#include "engine/render/SpriteBatcher.h"

#include <algorithm>

namespace engine {
namespace {

bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  // Touching edges (neighbouring grid cells) do not count.
  return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
}

}  // namespace

const std::vector<Batch>& SpriteBatcher::Build(const DrawList& list) {
  _pending.clear();
  std::size_t layerStart = 0;  // batches before this index belong to earlier layers
  for (std::uint32_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    if (!_pending.empty() && _pending.back().layer != item.layer) layerStart = _pending.size();
    // The latest batch that this item must be drawn after, if any.
    std::size_t after = layerStart;
    bool overlaps = false;
    for (std::size_t b = _pending.size(); b-- > layerStart;) {
      bool hit = std::any_of(_pending[b].items.begin(), _pending[b].items.end(),
                             [&](std::uint32_t j) { return Overlap(list.items[j].bounds, item.bounds); });
      if (hit) {
        after = b;
        overlaps = true;
        break;
      }
    }
    auto from = _pending.begin() + static_cast<std::ptrdiff_t>(after);
    auto same = std::find_if(from, _pending.end(), [&](const Pending& p) {
      return p.texture == item.texture && p.material == item.material;
    });
    if (same != _pending.end()) {
      same->items.push_back(i);
    } else {
      // A new batch goes right after what it must cover, not at the end, so
      // that what is later drawn over it can still join earlier batches.
      auto at = overlaps ? from + 1 : from;
      _pending.insert(at, Pending{item.texture, item.material, item.layer, {i}});
    }
  }

  _batches.clear();
  _indices.clear();
  _indices.reserve(list.indices.size());
  for (auto& p : _pending) {
    Batch batch{p.texture, p.material, static_cast<std::uint32_t>(_indices.size()), 0,
                static_cast<int>(p.items.size())};
    batch.bounds = list.items[p.items.front()].bounds;
    for (auto i : p.items) {
      const DrawItem& item = list.items[i];
      batch.bounds = {
          glm::min(glm::vec2(batch.bounds), glm::vec2(item.bounds)),
          glm::max(glm::vec2(batch.bounds.z, batch.bounds.w), glm::vec2(item.bounds.z, item.bounds.w))};
      _indices.insert(_indices.end(), list.indices.begin() + item.firstIndex,
                      list.indices.begin() + item.firstIndex + item.indexCount);
    }
    batch.indexCount = static_cast<std::uint32_t>(_indices.size()) - batch.firstIndex;
    _batches.push_back(batch);
  }
  return _batches;
}

}  // namespace engine
