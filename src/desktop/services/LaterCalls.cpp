/*
 * Keeps a list of delayed calls and runs the due ones from an Update hook on the engine that was
 * current at construction.
 */
#include "desktop/services/LaterCalls.h"

#include "engine/app/Engine.h"

namespace desktop::services {

LaterCalls::LaterCalls()
    : _engine(&engine::Engine::Current()),
      _hook(_engine->AddHook(engine::FramePhase::Update, [this] { Run(); })) {}

LaterCalls::~LaterCalls() {
  if (engine::Engine::Exists() && &engine::Engine::Current() == _engine) _engine->RemoveHook(_hook);
}

void LaterCalls::After(engine::Seconds delay, std::function<void()> call) {
  const auto& time = engine::Time();
  _pending.push_back({time.unscaledTime + delay, time.frameCount, std::move(call)});
}

void LaterCalls::Run() {
  const auto& time = engine::Time();
  // Calls may schedule more; those wait for a later frame.
  std::vector<std::function<void()>> due;
  // Both tests are needed: a zero delay is due at once, so only the frame number holds it back.
  std::erase_if(_pending, [&](Pending& p) {
    if (p.afterFrame >= time.frameCount || p.due > time.unscaledTime) return false;
    due.push_back(std::move(p.call));
    return true;
  });
  // Run after the erase, since a call may itself add to _pending.
  for (auto& call : due) call();
}

}  // namespace desktop::services
