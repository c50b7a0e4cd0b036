// Calls that a stand-in service makes on a later frame, as the real service
// answers on the main thread some time after it was asked: never inside the
// call that asked, and after at least the given real time.
#pragma once
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop::services {

class LaterCalls {
 public:
  // Hooks into the running engine's frames until destroyed.
  LaterCalls();
  ~LaterCalls();
  LaterCalls(const LaterCalls&) = delete;
  LaterCalls& operator=(const LaterCalls&) = delete;

  // Runs `call` in the first frame after this one once `delay` of real time has passed.
  void After(engine::Seconds delay, std::function<void()> call);
  void NextFrame(std::function<void()> call) { After(engine::Seconds{0}, std::move(call)); }
  // Forgets every call not yet made.
  void Clear() { _pending.clear(); }
  [[nodiscard]] bool Idle() const { return _pending.empty(); }

 private:
  void Run();
  struct Pending {
    engine::Seconds due;
    std::int64_t afterFrame;
    std::function<void()> call;
  };
  engine::Engine* _engine;
  int _hook;
  std::vector<Pending> _pending;
};

}  // namespace desktop::services
