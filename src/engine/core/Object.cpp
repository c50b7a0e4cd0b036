/*
 * Ties an object's end to its shared Lifetime record and to the tasks it owns.
 */
#include "engine/core/Object.h"

#include "engine/task/Task.h"

namespace engine {

Object::Object() : _life(std::make_shared<Lifetime>()) {
  _life->object = this;
}

Object::~Object() {
  // Comes first, so Refs already read as empty while the tasks are cancelled.
  MarkDestroyed();
  CancelOwnedTasks();
}

void Object::MarkDestroyed() {
  _life->destroying = true;
  _life->object = nullptr;
}

void Object::AdoptTask(const std::shared_ptr<detail::TaskCore>& task) {
  std::erase_if(_tasks, [](const auto& weak) { return weak.expired(); });
  _tasks.push_back(task);
}

void Object::CancelOwnedTasks() {
  // Iterates a moved-out list, so changes to _tasks during Cancel can't disturb the loop.
  auto tasks = std::move(_tasks);
  _tasks.clear();
  for (auto& weak : tasks)
    if (auto task = weak.lock(); task && task->owner.lock() == _life) task->Cancel();
}

}  // namespace engine
