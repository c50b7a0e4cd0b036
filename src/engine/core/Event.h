// A multicast callback raised synchronously on the main thread. Handlers may
// be added or removed, and the event's owner destroyed, while it is raised:
// a handler removed during a raise is not called after its removal, one added
// during a raise waits for the next. A handler bound to an Object ends with it.
#pragma once
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct EventSlotBase {
  virtual ~EventSlotBase() = default;
  bool removed = false;
};
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Removes its handler when destroyed or reset; movable, not copyable.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, std::uint64_t id)
      : _state(std::move(state)), _id(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      _state = std::move(other._state);
      _id = other._id;
      other._id = 0;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto state = _state.lock(); state && _id) state->Remove(_id);
    _state.reset();
    _id = 0;
  }
  // Leaves the handler in place for the event's lifetime.
  void Release() {
    _state.reset();
    _id = 0;
  }
  bool Active() const { return !_state.expired() && _id != 0; }

 private:
  std::weak_ptr<detail::EventStateBase> _state;
  std::uint64_t _id = 0;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : _state(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // The handler stays until the subscription is reset or destroyed.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    return Subscription(_state, _state->Add(std::move(handler), {}, false));
  }
  // The handler stays until `owner` is destroyed or the id is removed.
  std::uint64_t Add(const Object& owner, Handler handler) {
    return _state->Add(std::move(handler), owner.Life(), true);
  }
  // The handler stays for the event's lifetime, or until the id is removed.
  std::uint64_t Add(Handler handler) { return _state->Add(std::move(handler), {}, false); }
  void Remove(std::uint64_t id) { _state->Remove(id); }
  void Clear() {
    for (auto& slot : _state->slots) slot->removed = true;
    _state->slots.clear();
  }

  int HandlerCount() const {
    int n = 0;
    for (auto& slot : _state->slots)
      if (!slot->removed && (!slot->bound || !slot->owner.expired())) ++n;
    return n;
  }

  void Raise(Args... args) const {
    auto state = _state;  // the event may go with its owner during the raise
    auto slots = state->slots;
    for (auto& slot : slots) {
      if (slot->removed) continue;
      if (slot->bound) {
        auto owner = slot->owner.lock();
        if (!owner || !owner->object) continue;
      }
      slot->handler(args...);
    }
  }
  void operator()(Args... args) const { Raise(args...); }

  // Calls every handler that was there when the raise began, even one
  // removed by an earlier handler of the same raise (the invocation list is
  // taken at the start); bound handlers still end with their owners.
  void RaiseSnapshot(Args... args) const {
    auto state = _state;
    auto slots = state->slots;
    for (auto& slot : slots) {
      if (slot->bound) {
        auto owner = slot->owner.lock();
        if (!owner || !owner->object) continue;
      }
      slot->handler(args...);
    }
  }

 private:
  struct Slot : detail::EventSlotBase {
    std::uint64_t id = 0;
    Handler handler;
    std::weak_ptr<Lifetime> owner;
    bool bound = false;
  };
  struct State : detail::EventStateBase {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    std::uint64_t Add(Handler handler, std::weak_ptr<Lifetime> owner, bool bound) {
      std::erase_if(slots, [](const auto& s) {
        if (!s->bound) return false;
        auto life = s->owner.lock();
        return !life || !life->object;  // a Ref may keep the record of a destroyed owner
      });
      auto slot = std::make_shared<Slot>();
      slot->id = nextId++;
      slot->handler = std::move(handler);
      slot->owner = std::move(owner);
      slot->bound = bound;
      slots.push_back(slot);
      return slot->id;
    }
    void Remove(std::uint64_t id) override {
      for (auto it = slots.begin(); it != slots.end(); ++it)
        if ((*it)->id == id) {
          (*it)->removed = true;
          slots.erase(it);
          return;
        }
    }
  };
  std::shared_ptr<State> _state;
};

}  // namespace engine
