// What a detector read off each collider it has met, kept while that collider
// lives. A collider created where a destroyed one was is read afresh, and
// entries of destroyed colliders go as new ones come.
#pragma once
#include "engine/core/Object.h"

#include <cstddef>
#include <unordered_map>

namespace engine {
class Collider;
}

namespace ZelmorDurmeckAudio {

template <class Value>
class ColliderCache {
 public:
  template <class Read>
  const Value& Get(engine::Collider& collider, Read read) {
    if (auto it = _entries.find(&collider); it != _entries.end() && it->second.collider.Get() == &collider)
      return it->second.value;
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.collider.Alive(); });
    auto& entry = _entries[&collider];
    entry.collider = engine::Ref<engine::Collider>(collider);
    entry.value = read(collider);
    return entry.value;
  }
  [[nodiscard]] std::size_t size() const { return _entries.size(); }

 private:
  struct Entry {
    engine::Ref<engine::Collider> collider;
    Value value;
  };
  std::unordered_map<const engine::Collider*, Entry> _entries;
};

}  // namespace ZelmorDurmeckAudio
