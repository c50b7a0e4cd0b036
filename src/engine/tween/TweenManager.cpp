/*
 * Keeps one list of tweens per engine and steps it from that engine's Update hook. Callbacks run
 * while the list is being walked and may add or kill tweens, so stepping and killing work on a
 * copy and tidy the real list afterwards. Dead or nested entries can therefore linger for a while,
 * and every pass over the list tests for them.
 */
#include "engine/tween/TweenManager.h"

#include "engine/app/Engine.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Which manager belongs to which engine. The engine owns its manager through
// the update hook's closure, so the manager goes when the engine's hooks do;
// the registry only looks it up, and an expired entry is an engine gone.
struct Registration {
  const Engine* engine;
  std::weak_ptr<TweenManager> manager;
};
std::vector<Registration>& Registry() {
  static std::vector<Registration> registry;
  return registry;
}

}  // namespace

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  auto& registry = Registry();
  std::erase_if(registry, [](const Registration& r) { return r.manager.expired(); });
  for (auto& r : registry)
    if (r.engine == &engine)
      if (auto manager = r.manager.lock()) return *manager;
  auto manager = std::make_shared<TweenManager>();
  // The hook's closure is the lasting owner; the registry entry is weak, so the manager dies with
  // the hook.
  engine.AddHook(FramePhase::Update, [manager] { manager->Step(); });
  registry.push_back(Registration{&engine, manager});
  return *manager;
}

TweenManager::~TweenManager() {
  // Empties the member first, so the loop does not depend on a list that teardown might touch.
  auto tweens = std::move(_tweens);
  for (auto& tween : tweens) tween->Abandon();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
  _tweens.push_back(std::move(tween));
}

void TweenManager::Step() {
  const FrameTime& time = Time();
  const double scaled = time.deltaTime.count();
  const double real = time.unscaledDeltaTime.count();
  auto tweens = _tweens;  // tweens made while stepping wait for the next frame
  for (auto& tween : tweens) {
    // Tested per tween, since an earlier one's callback may have killed or nested this one. A
    // tween created in frame 10 first moves in frame 11.
    if (!tween->active() || tween->nested() || tween->createdFrame >= time.frameCount) continue;
    tween->Advance(tween->clock == TweenClock::Real ? real : scaled);
  }
  // A nested tween leaves the list because its sequence moves it from then on.
  std::erase_if(_tweens, [](const auto& t) { return !t->active() || t->nested(); });
}

int TweenManager::Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete) {
  int count = 0;
  auto tweens = _tweens;
  for (auto& tween : tweens) {
    if (!tween->active() || tween->nested()) continue;
    // A matching sequence counts as one and its children are not searched; only a sequence that
    // does not match is looked into.
    if (match(*tween)) {
      tween->Kill(complete);
      ++count;
    } else if (tween->kind == detail::TweenCore::Kind::Sequence) {
      count += tween->KillNested(match, complete);
    }
  }
  std::erase_if(_tweens, [](const auto& t) { return !t->active(); });
  return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  return Kill([target](const detail::TweenCore& t) { return t.TargetIs(target); }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
  // Tweens without a name have an empty id, so an empty search would match all of them.
  if (id.empty()) return 0;
  return Kill([id](const detail::TweenCore& t) { return t.id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
  return Kill([](const detail::TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                        [](const auto& t) { return t->active() && !t->nested(); }));
}

// Looks only at tweens that run on their own, whereas KillTarget also reaches those inside
// sequences.
bool TweenManager::IsTweening(const Object* target) const {
  return std::any_of(_tweens.begin(), _tweens.end(),
                     [target](const auto& t) { return t->active() && !t->nested() && t->TargetIs(target); });
}

}  // namespace engine
