// Cancellation sources and tokens. A source may be linked to parent tokens and
// is cancelled when any of them is. Main thread only, apart from
// IsCancellationRequested, which a background job may poll.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

// Thrown out of an await whose token was cancelled or whose awaited task was
// cancelled. A task ended by it counts as cancelled, not failed, and is not logged.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancellationState {
  std::atomic<bool> cancelled{false};
  std::vector<std::function<void()>> callbacks;
  void Cancel();
};
}  // namespace detail

class CancellationToken {
 public:
  CancellationToken() = default;  // never cancelled
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

  bool IsCancellationRequested() const { return _state && _state->cancelled.load(); }
  bool CanBeCanceled() const { return _state != nullptr; }
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  // Runs `callback` when cancelled (at once when already cancelled).
  void Register(std::function<void()> callback) const;

  static CancellationToken None() { return {}; }

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

class CancellationSource {
 public:
  CancellationSource();
  // Cancelled when any of `parents` is.
  static CancellationSource CreateLinked(std::initializer_list<CancellationToken> parents);

  CancellationToken Token() const { return CancellationToken(_state); }
  void Cancel() const { _state->Cancel(); }
  bool IsCancellationRequested() const { return _state->cancelled.load(); }

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
