/*
 * Drives the game: Frame advances the clocks, then runs fixed steps, Start, Update, LateUpdate and
 * the module hooks in a set order, and destroys what was queued at the end. Components enter
 * through Wake, which puts them in _live and in the start queue; ForEachLive calls those in _live
 * that have started. Destroying is split in two: QueueDestroy marks the object and
 * ProcessDestroyQueue later frees it, so code still running in the frame can finish with it.
 * Component hooks go through Guarded, which keeps one failing component from stopping the rest.
 */
#include "engine/app/Engine.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneBridge.h"
#include "engine/di/Container.h"
#include "engine/input/Input.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "engine/locale/Localization.h"
#include "engine/net/HttpService.h"
#include "engine/net/Reachability.h"
#include "engine/render/Redraw.h"
#include "engine/scene/TemplateLibrary.h"

#include <algorithm>

namespace engine {
namespace {

// Engines may nest: the constructor remembers the one before and the destructor puts it back, so
// they must end in the reverse of the order they began.
Engine* g_current = nullptr;

// What Time() reads while no engine exists.
FrameTime& IdleTime() {
  static FrameTime idle;
  return idle;
}

// Catches what derives from std::exception; anything else thrown passes through to the caller.
template <class F>
void Guarded(Component& component, const char* hook, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Exception(fmt::format("{}.{} threw: {}", component.Owner().name, hook, e.what()));
  }
}

}  // namespace

const FrameTime& Time() {
  return g_current ? g_current->time : IdleTime();
}

Engine::Engine(Settings settings) : workers(settings.workerThreads), _settings(settings) {
  time.fixedDeltaTime = settings.fixedDeltaTime;
  _previous = g_current;
  g_current = this;
  Redraw::Request();
}

// g_current is restored last, so hooks that run during the teardown can still reach this engine
// through Current().
Engine::~Engine() {
  scenes.Clear();
  ProcessDestroyQueue();
  workers.Drain();
  scheduler.Clear();
  detail::CancelAllFrames();
  // Cleared once more, in case cancelling the frames put anything back on the scheduler.
  scheduler.Clear();
  // Closing the game leaves nothing behind for the next one in this process.
  Input::Clear();
  Preferences::Close();
  Localization::Reset();
  Reachability::Reset();
  HttpService::SetTimeoutLimit(std::nullopt);
  Device::Install(nullptr);
  PhoneBridge::Install(nullptr);
  File::SetFaultHook(nullptr);
  WallClock::Reset();
  TemplateLibrary::Clear();
  ContextHooks() = {};
  g_current = _previous;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running");
  return *g_current;
}

bool Engine::Exists() {
  return g_current != nullptr;
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  int id = _nextHookId++;
  auto& list = _hooks[phase];
  list.push_back(Hook{id, order, std::move(hook)});
  // Lower orders run first, and the stable sort keeps hooks of equal order as they were added.
  std::stable_sort(list.begin(), list.end(), [](const Hook& a, const Hook& b) { return a.order < b.order; });
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto& [phase, list] : _hooks) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
  auto it = _hooks.find(phase);
  if (it == _hooks.end()) return;
  // Works on a copy, since a hook may add or remove hooks. Such a change counts from the next run
  // of the phase; a hook removed midway still runs this once.
  auto list = it->second;
  for (auto& hook : list) {
    try {
      hook.run();
    } catch (const std::exception& e) {
      Log::Exception(fmt::format("Engine module threw: {}", e.what()));
    }
  }
}

// _liveIndex is the component's place in _live, or -1 when it isn't there, which makes a second
// call harmless.
void Engine::Enlist(Component& component) {
  if (component._liveIndex >= 0) return;
  component._liveIndex = static_cast<int>(_live.size());
  _live.push_back(&component);
}

void Engine::Discharge(Component& component) {
  if (component._liveIndex < 0) return;
  // Leaves a hole instead of erasing, because ForEachLive may be walking the list by index. It
  // closes the holes when its pass is over.
  _live[static_cast<std::size_t>(component._liveIndex)] = nullptr;
  component._liveIndex = -1;
  _liveDirty = true;
}

void Engine::QueueStart(Component& component) {
  _startQueue.push_back(component.Life());
}

void Engine::ForEachLive(void (*call)(Component&)) {
  // The count is taken beforehand, so components enlisted during the pass wait for the next one.
  // Indexing, unlike iterators, survives the list growing.
  std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _live[i];
    if (!c || !c->_started) continue;
    call(*c);
  }
  if (_liveDirty) {
    std::erase(_live, nullptr);
    // Closing a hole shifts what follows: A, null, C becomes A, C, and C's index goes from 2 to 1.
    for (std::size_t i = 0; i < _live.size(); ++i) _live[i]->_liveIndex = static_cast<int>(i);
    _liveDirty = false;
  }
}

// Pairs with EndBuild. Builds may nest, each with its own list on top of _built.
void Engine::BeginBuild() {
  ++_buildDepth;
  _built.emplace_back();
}

std::vector<Component*> Engine::EndBuild() {
  --_buildDepth;
  auto lives = std::move(_built.back());
  _built.pop_back();
  std::vector<Component*> components;
  // Components destroyed during the build are left out.
  for (auto& weak : lives)
    if (auto life = weak.lock(); life && life->object)
      components.push_back(static_cast<Component*>(life->object));
  return components;
}

// Injects all the components before the first Awake, so an Awake may use a neighbour that already
// has its dependencies. Lives are held weakly because any hook may destroy a component further
// down the list.
void Engine::Wake(const std::vector<Component*>& components, Container* container) {
  std::vector<std::weak_ptr<Lifetime>> lives;
  lives.reserve(components.size());
  for (auto* c : components) lives.push_back(c->Life());
  if (container)
    for (auto& weak : lives)
      if (auto life = weak.lock(); life && life->object)
        container->Inject(*static_cast<Component*>(life->object));
  for (auto& weak : lives) {
    auto life = weak.lock();
    if (!life || !life->object) continue;
    auto& c = *static_cast<Component*>(life->object);
    // A component on an inactive object is passed over and stays unawoken.
    if (c._awoken || !c.Owner().activeInHierarchy()) continue;
    c._awoken = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    // Asked again after Awake, which may have disabled or destroyed the component or deactivated
    // its object.
    if (c._enabled && !c._enabledCalled && !c.IsDestroying() && c.Owner().activeInHierarchy()) {
      c._enabledCalled = true;
      Enlist(c);
      QueueStart(c);
      Guarded(c, "OnEnable", [&] { c.OnEnable(); });
    }
  }
  // DestroyNow and DestroyScene read this flag to decide whether to deactivate the object first.
  for (auto& weak : lives)
    if (auto life = weak.lock(); life && life->object)
      static_cast<Component*>(life->object)->Owner()._wasActiveInHierarchy =
          static_cast<Component*>(life->object)->Owner().activeInHierarchy();
}

void Engine::Frame(Seconds realDelta) {
  if (realDelta < Seconds{0}) realDelta = Seconds{0};
  time.unscaledDeltaTime = realDelta;
  time.unscaledTime += realDelta;
  time.realtimeSinceStartup += realDelta;
  // The cap applies to game time, not to the unscaled clocks. With a maximum of 0.1 and a time
  // scale of 0.5, a stall of 3 seconds moves the game by 0.05.
  time.deltaTime = std::min(realDelta, _settings.maximumDeltaTime) * time.timeScale;
  time.time += time.deltaTime;
  ++time.frameCount;

  scheduler.RunPosted();
  Input::BeginFrame();
  RunHooks(FramePhase::Input);

  _fixedAccumulator += time.deltaTime;
  // Leftover time carries over: at a step of 0.02, a frame of 0.05 runs two steps and keeps 0.01.
  // Eight steps a frame is the limit, and a backlog still longer than one step is then dropped, so
  // a slow frame can't burden the ones after it.
  for (int steps = 0; _fixedAccumulator >= time.fixedDeltaTime && steps < 8; ++steps) {
    _fixedAccumulator -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedStep = true;
    ForEachLive([](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    RunHooks(FramePhase::FixedStep);
    time.inFixedStep = false;
  }
  if (_fixedAccumulator > time.fixedDeltaTime) _fixedAccumulator = Seconds{0};

  scenes.Update();

  // Start runs once, before a component's first Update.
  while (!_startQueue.empty()) {
    // Taken out whole, since a Start may wake further components; the outer loop goes on until
    // those have started too.
    auto queue = std::move(_startQueue);
    _startQueue.clear();
    for (auto& weak : queue) {
      auto life = weak.lock();
      if (!life || !life->object) continue;
      auto& c = *static_cast<Component*>(life->object);
      // One disabled before its turn is skipped here.
      if (c._started || !c._enabledCalled) continue;
      c._started = true;
      Guarded(c, "Start", [&] { c.Start(); });
    }
  }

  ForEachLive([](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
  scheduler.RunFrameWaits();
  RunHooks(FramePhase::Update);
  ForEachLive([](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Draw);
  scheduler.RunEndOfFrameWaits();
  ProcessDestroyQueue();
  scenes.ReleaseClosed();
}

void Engine::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  // Copied, because a hook may enable or disable components and so change _live. Unlike
  // ForEachLive, this also calls those that haven't started.
  auto live = _live;
  for (auto* c : live)
    if (c) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
  // A phone may kill an app in the background: what was saved goes to the disk now.
  if (paused) FileWriter::Shared().Flush();
}

void Engine::SetFocused(bool focused) {
  if (_focused == focused) return;
  _focused = focused;
  auto live = _live;
  for (auto* c : live)
    if (c) Guarded(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
}

void Engine::Quit(int exitCode) {
  // The first code other than 0 stays: Quit(0) then Quit(3) gives 3, while Quit(3) then Quit(5)
  // keeps 3. The hooks below run on the first call alone.
  if (_exitCode == 0) _exitCode = exitCode;
  if (_quitRequested) return;
  _quitRequested = true;
  auto live = _live;
  for (auto* c : live)
    if (c) Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
  FileWriter::Shared().Flush();
  _exit.Cancel();
}

void Engine::QueueDestroy(Object& object, Seconds delay) {
  // A delayed destruction leaves the object as it is until it falls due.
  if (delay <= Seconds{0}) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
      so->Visit(true, [](const SceneObject& o) {
        o.Life()->destroying = true;
        return true;
      });
    } else {
      object.Life()->destroying = true;
    }
  }
  // The due time is in scaled game time, so a time scale of 0 holds a delayed destruction back.
  _destroyQueue.push_back(Doomed{object.Life(), time.time + delay});
}

void Engine::ProcessDestroyQueue() {
  if (_destroyQueue.empty()) return;
  // Whatever the destroy hooks queue lands in the fresh list and waits for the next call. An
  // object queued twice is found gone the second time.
  auto queue = std::move(_destroyQueue);
  _destroyQueue.clear();
  for (auto& doomed : queue) {
    auto life = doomed.life.lock();
    if (!life || !life->object) continue;
    if (doomed.due > time.time) {
      _destroyQueue.push_back(doomed);
      continue;
    }
    DestroyNow(*life->object);
  }
}

void Engine::DestroyNow(Object& object) {
  if (auto* so = dynamic_cast<SceneObject*>(&object)) {
    // A copy, because each child removes itself from its parent's list as it goes.
    auto children = so->transform().children();
    for (auto* child : children) DestroyNow(child->Owner());
    so->Life()->destroying = true;
    if (so->_wasActiveInHierarchy) so->Deactivate();
    for (auto& c : so->_components) {
      c->Life()->destroying = true;
      // OnDestroy answers Awake: a component that never awoke doesn't get it.
      if (c->_awoken && c.get() != so->_transform) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (auto* parent = so->transform().parent()) std::erase(parent->_children, &so->transform());
    so->transform()._parent = nullptr;
    auto& objects = so->_scene->_objects;
    // Searched from the newest: what goes is most often what came last (a
    // board's tiles, a flight, a popup's rows).
    auto it = std::find_if(objects.rbegin(), objects.rend(), [so](const auto& p) { return p.get() == so; });
    Redraw::Request();
    if (it != objects.rend()) {
      // Held until its slot has been erased, so the list is whole again when the destructor runs.
      std::unique_ptr<SceneObject> doomed = std::move(*it);
      // A reverse iterator's base lies one past its element: for the last of five, base() is index
      // 5 and next(it).base() is index 4, the one to erase.
      objects.erase(std::next(it).base());
    }
    return;
  }
  if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c == &c->Owner().transform()) return;  // a transform goes with its object
    c->Life()->destroying = true;
    c->CancelRoutines();
    if (c->_enabledCalled) {
      // Cleared before the hook, so OnDisable isn't called twice.
      c->_enabledCalled = false;
      Discharge(*c);
      Guarded(*c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->_awoken) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    c->Owner().RemoveComponent(c);
    Redraw::Request();
  }
}

void Engine::DestroyScene(Scene& scene) {
  // All hooks run before anything is freed, so that a component's OnDisable
  // or OnDestroy may still reach its neighbours in the same scene.
  for (auto* root : scene.GetRootObjects())
    if (root->_wasActiveInHierarchy) root->Deactivate();
  for (auto& object : scene._objects) {
    object->Life()->destroying = true;
    for (auto& c : object->_components) {
      c->Life()->destroying = true;
      if (c->_awoken && c.get() != object->_transform) Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
  }
  // Links are cut first, so that no transform points at one already freed.
  for (auto& object : scene._objects) {
    object->transform()._children.clear();
    object->transform()._parent = nullptr;
  }
  // Moved out, so the scene is already empty while the destructors run, newest object first.
  auto doomed = std::move(scene._objects);
  scene._objects.clear();
  while (!doomed.empty()) doomed.pop_back();
  Redraw::Request();
}

}  // namespace engine
