// A first-in-first-out queue of sound requests that a drain routine releases
// one at a time, pausing on game time after each. The playback pipeline's
// per-effect queues, the flying-currency queues and the named effect queues
// all follow these rules:
// - a full queue drops its oldest waiting request to make room;
// - a request into an idle queue starts the drain, whose first step runs at
//   once, so it sounds within the call;
// - a pause of 0 or less still lasts one frame.
// A cap below 1 lets nothing wait: an idle queue still releases the request
// at once, a draining one drops it.
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/task/Scheduler.h"

#include <deque>
#include <functional>
#include <memory>

namespace ZelmorDurmeckAudio {

template <class Item>
class SoundQueue {
 public:
  // Plays one request and says how long to wait before the next.
  using Release = std::function<engine::Seconds(Item&)>;

  SoundQueue() : _state(std::make_shared<State>()) {}

  // `release` serves the drain this request starts; a drain under way keeps its own.
  void Enqueue(Item item, int cap, engine::Component& host, Release release) {
    auto& state = *_state;
    // A drain that its host stopped (the host was disabled) no longer drains.
    if (state.draining && state.routine.IsCompleted()) state.draining = false;
    if (cap < 1) {
      if (state.draining) return;
      cap = 1;
    }
    while (static_cast<int>(state.items.size()) >= cap) state.items.pop_front();
    state.items.push_back(std::move(item));
    if (state.draining) return;
    state.draining = true;
    auto shared = _state;
    state.routine = host.StartRoutine([&] { return Drain(host, shared, std::move(release)); });
    if (!state.routine.Valid()) state.draining = false;  // the host could not run it
  }

  // Empties the queue and ends its drain; the next request starts a new one.
  void Clear() {
    _state->items.clear();
    _state->draining = false;
    _state->routine.Cancel();
    _state->routine = {};
  }

  [[nodiscard]] int Count() const { return static_cast<int>(_state->items.size()); }

 private:
  struct State {
    std::deque<Item> items;
    bool draining = false;
    engine::Task<> routine;
  };

  static engine::Task<> Drain(engine::Component& /*host*/, std::shared_ptr<State> state, Release release) {
    for (;;) {
      if (state->items.empty()) {
        state->draining = false;
        co_return;
      }
      Item item = std::move(state->items.front());
      state->items.pop_front();
      engine::Seconds pause = release(item);
      co_await engine::Delay(std::max(pause, engine::Seconds{0}));
    }
  }

  std::shared_ptr<State> _state;
};

}  // namespace ZelmorDurmeckAudio
