/*
 * Turns each building step into a call on the shared core, with times passed as plain counts of
 * Seconds. On an empty handle a step does nothing and still returns the handle, so chains keep
 * working. Append and AppendCallback read the core's duration when they are called, and Join its
 * lastInsertAt, so the order of the calls decides where things land.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenCore.h"

namespace engine {

Sequence& Sequence::Append(const TweenHandle& tween) {
  if (_core) _core->Insert(_core->duration, tween.Core_());
  return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
  if (_core) _core->Insert(_core->lastInsertAt, tween.Core_());
  return *this;
}

Sequence& Sequence::Insert(Seconds at, const TweenHandle& tween) {
  if (_core) _core->Insert(at.count(), tween.Core_());
  return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
  if (_core) _core->Prepend(tween.Core_());
  return *this;
}

Sequence& Sequence::AppendInterval(Seconds interval) {
  if (_core) _core->AppendInterval(interval.count());
  return *this;
}

Sequence& Sequence::PrependInterval(Seconds interval) {
  if (_core) _core->PrependInterval(interval.count());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (_core) _core->InsertCallback(_core->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(Seconds at, std::function<void()> callback) {
  if (_core) _core->InsertCallback(at.count(), std::move(callback));
  return *this;
}

}  // namespace engine
