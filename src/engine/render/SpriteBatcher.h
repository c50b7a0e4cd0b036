// Turns a frame's draw list into as few draw calls as its order allows. An
// item joins an earlier batch of the same texture and material when nothing
// drawn since that batch overlaps it, so interleaved tiles and pictures
// collapse to one call per texture. Items never leave their layer (canvas).
// Pure CPU work: testable without a graphics device.
#pragma once
#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Batch {
  const Texture* texture = nullptr;
  const Material* material = nullptr;
  std::uint32_t firstIndex = 0;  // into SpriteBatcher::indices()
  std::uint32_t indexCount = 0;
  int itemCount = 0;
  glm::vec4 bounds{0};  // world rectangle its items cover
};

class SpriteBatcher {
 public:
  // Rebuilds the batches of `list`; the result lives until the next call.
  const std::vector<Batch>& Build(const DrawList& list);
  const std::vector<Batch>& batches() const { return _batches; }
  // The list's indices regrouped batch by batch.
  const std::vector<std::uint32_t>& indices() const { return _indices; }

 private:
  struct Pending {
    const Texture* texture;
    const Material* material;
    int layer;
    std::vector<std::uint32_t> items;
  };
  std::vector<Pending> _pending;
  std::vector<Batch> _batches;
  std::vector<std::uint32_t> _indices;
};

}  // namespace engine
