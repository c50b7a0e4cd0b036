// How a pool starts, grows and caps what it keeps.
#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Zelmor::PoolManagement {

struct PoolSettings {
  PoolSettings(int initialSize, int growSize = 1, int maxSize = 10000, engine::Transform* parent = nullptr)
      : InitialSize(std::max(initialSize, 0)),
        GrowSize(std::max(growSize, 1)),
        MaxSize(maxSize),
        Parent(parent) {}

  int InitialSize;  // instances made when the pool is created
  int GrowSize;     // instances made whenever the pool runs dry
  int MaxSize;      // the cap applied when an instance is returned
  engine::Ref<engine::Transform> Parent;
};

// Told by the pool when their object is handed out or taken back; the pool
// calls the first such component on the object itself, not on its children.
class ISpawnable {
 public:
  virtual ~ISpawnable() = default;
  virtual void OnSpawn() = 0;
};
class IReturnable {
 public:
  virtual ~IReturnable() = default;
  virtual void OnReturn() = 0;
};

}  // namespace Zelmor::PoolManagement
