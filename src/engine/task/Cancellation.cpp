/*
 * Cancelling runs a state's callbacks once; a registration finds its own entry again by id through
 * a weak reference, and a linked source hangs its Cancel on its parents as such a callback.
 */
#include "engine/task/Cancellation.h"

namespace engine {

void detail::CancellationState::Cancel() {
  if (cancelled.exchange(true)) return;
  // Taken out first, so that a callback may dispose registrations without disturbing the loop.
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& [id, callback] : pending) callback();
}

void CancellationRegistration::Dispose() {
  if (auto state = _state.lock(); state && _id)
    std::erase_if(state->callbacks, [id = _id](const auto& entry) { return entry.first == id; });
  _state.reset();
  _id = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->cancelled.load()) {
    callback();
    return {};
  }
  auto id = _state->nextId++;
  _state->callbacks.emplace_back(id, std::move(callback));
  return CancellationRegistration(_state, id);
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
  CancellationSource source;
  // Weak, so that the callback a parent holds does not keep the linked state alive.
  std::weak_ptr<detail::CancellationState> weak = source._state;
  for (const auto& parent : parents)
    source._state->parents.push_back(parent.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    }));
  return source;
}

}  // namespace engine
