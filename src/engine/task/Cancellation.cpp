#include "engine/task/Cancellation.h"

namespace engine {

void detail::CancellationState::Cancel() {
  if (cancelled.exchange(true)) return;
  auto pending = std::move(callbacks);
  callbacks.clear();
  for (auto& callback : pending) callback();
}

void CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return;
  if (_state->cancelled.load()) {
    callback();
    return;
  }
  _state->callbacks.push_back(std::move(callback));
}

CancellationSource::CancellationSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationSource CancellationSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
  CancellationSource source;
  std::weak_ptr<detail::CancellationState> weak = source._state;
  for (const auto& parent : parents)
    parent.Register([weak] {
      if (auto state = weak.lock()) state->Cancel();
    });
  return source;
}

}  // namespace engine
