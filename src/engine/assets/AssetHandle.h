// The caller's side of one asset load. Every Load gives a handle that holds
// the asset once; Release lets go of that hold, and the asset is unloaded
// when the last hold is released. Handles are cheap to copy; copies share
// the one hold, so releasing twice through copies releases once.
#pragma once
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

enum class AssetStatus { None, Loading, Succeeded, Failed };

// Why a load failed: a refused or missing address, no loader, a decode error.
class AssetLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

// One loaded (or loading) asset, shared by every hold on it. Main thread only.
struct AssetEntry {
  std::type_index type = typeid(void);
  std::string address;
  std::string subObject;
  AssetStatus status = AssetStatus::None;
  float progress = 0.0f;
  std::shared_ptr<void> result;
  std::string error;
  int holds = 0;
  bool unloaded = false;
  std::vector<std::function<void()>> onDone;

  void Complete();  // runs and clears onDone
};

struct AssetHold {
  std::shared_ptr<AssetEntry> entry;
  bool released = false;
};

void ReleaseHold(AssetHold& hold);

}  // namespace detail

template <class T>
class AssetHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<detail::AssetHold> hold) : _hold(std::move(hold)) {}

  // Made by a Load and not yet released.
  [[nodiscard]] bool IsValid() const { return _hold && !_hold->released; }
  [[nodiscard]] AssetStatus Status() const { return Entry() ? Entry()->status : AssetStatus::None; }
  [[nodiscard]] bool IsDone() const {
    auto s = Status();
    return s == AssetStatus::Succeeded || s == AssetStatus::Failed;
  }
  // 0 to 1.
  [[nodiscard]] float Progress() const { return Entry() ? Entry()->progress : 0.0f; }
  // The asset once loaded; null before, after a failure and after Release.
  [[nodiscard]] std::shared_ptr<T> Result() const {
    if (!IsValid() || Status() != AssetStatus::Succeeded) return nullptr;
    return std::static_pointer_cast<T>(Entry()->result);
  }
  // What went wrong, once failed.
  [[nodiscard]] std::string Error() const { return Entry() ? Entry()->error : std::string("no load"); }
  [[nodiscard]] std::string Address() const { return Entry() ? Entry()->address : std::string(); }

  // Ends with the asset, or fails with AssetLoadError. A cancelled token
  // ends only this wait; the load goes on for its other holders.
  [[nodiscard]] Task<std::shared_ptr<T>> Completion(CancellationToken token = {}) const {
    TaskSource<std::shared_ptr<T>> source;
    auto self = *this;
    // The wait's hold on the token ends with the wait, so that a long-lived
    // token gathers nothing.
    auto registration = std::make_shared<CancellationRegistration>();
    OnCompleted([source, self, registration](const AssetHandle&) mutable {
      registration->Dispose();
      if (self.Status() == AssetStatus::Succeeded && self.IsValid())
        source.SetResult(self.Result());
      else
        source.SetException(std::make_exception_ptr(
            AssetLoadError(self.IsValid() ? self.Error() : "the asset was released: " + self.Address())));
    });
    if (token.CanBeCanceled() && !source.Done())
      *registration = token.Register([source]() mutable { source.SetCanceled(); });
    return source.GetTask();
  }
  // Runs `callback` on the main thread once the load has ended (at once when
  // it has). It gets this handle.
  void OnCompleted(std::function<void(const AssetHandle&)> callback) const {
    auto entry = Entry();
    if (!entry || IsDone()) {
      callback(*this);
      return;
    }
    entry->onDone.push_back([callback = std::move(callback), self = *this] { callback(self); });
  }

  // Lets go of this handle's hold; the last hold unloads the asset.
  void Release() {
    if (_hold) detail::ReleaseHold(*_hold);
  }

 private:
  const std::shared_ptr<detail::AssetEntry>& Entry() const {
    static const std::shared_ptr<detail::AssetEntry> none;
    return _hold ? _hold->entry : none;
  }
  std::shared_ptr<detail::AssetHold> _hold;
};

}  // namespace engine
