// Cancellation sources and tokens. A source may be linked to parent tokens and
// is cancelled when any of them is. Main thread only, apart from
// IsCancellationRequested, which a background job may poll.
#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// Thrown out of an await whose token was cancelled or whose awaited task was
// cancelled. A task ended by it counts as cancelled, not failed, and is not logged.
class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was cancelled") {}
};

namespace detail {
struct CancellationState;
}  // namespace detail

// A callback registered on a token; Dispose removes it, and so does the
// registration's end, so that a long-lived token does not gather callbacks.
class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
      : _state(std::move(state)), _id(id) {}
  CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
      Dispose();
      _state = std::move(other._state);
      _id = std::exchange(other._id, 0);
    }
    return *this;
  }
  ~CancellationRegistration() { Dispose(); }
  void Dispose();
  // Leaves the callback on the token for good.
  void Release() {
    _state.reset();
    _id = 0;
  }

 private:
  std::weak_ptr<detail::CancellationState> _state;
  std::uint64_t _id = 0;
};

namespace detail {
struct CancellationState {
  std::atomic<bool> cancelled{false};
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
  // A linked source's hold on its parents, let go when it ends.
  std::vector<CancellationRegistration> parents;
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
  // Runs `callback` when cancelled (at once when already cancelled), unless
  // the registration has ended by then.
  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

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
