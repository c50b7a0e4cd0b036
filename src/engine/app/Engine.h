// The running application: frame loop, time, scenes, scheduler and workers.
// One exists at a time; static facades (Time(), Scheduler::Current()) reach
// it. A test can close it and make another in the same process.
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/task/Background.h"
#include "engine/task/Scheduler.h"

#include <functional>
#include <map>
#include <vector>

namespace engine {

// Where engine modules (tweens, input, drawing, sound, requests) hook into a
// frame, in this order.
enum class FramePhase {
  Input,       // after posted work from other threads
  FixedStep,   // once per fixed step, after FixedUpdate
  Update,      // after Update and the coroutine waits
  LateUpdate,  // after LateUpdate: layout, audio maintenance
  Draw,        // drawing, when anything visible changed
};

class Engine {
 public:
  struct Settings {
    int workerThreads = 2;
    Seconds fixedDeltaTime{1.0 / 50.0};
    Seconds maximumDeltaTime{1.0 / 3.0};
  };

  explicit Engine(Settings settings);
  Engine() : Engine(Settings{}) {}
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame in which `realDelta` of real time has passed.
  void Frame(Seconds realDelta);

  // Application lifecycle, forwarded to every component.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return _paused; }
  bool focused() const { return _focused; }
  // Asks the host to end the loop; components get OnApplicationQuit, and the
  // exit token is cancelled. A non-zero `exitCode` says the program failed;
  // the host ends with the first one asked for.
  void Quit(int exitCode = 0);
  bool quitRequested() const { return _quitRequested; }
  int exitCode() const { return _exitCode; }
  CancellationToken ExitToken() const { return _exit.Token(); }

  // Frames per second the host aims at; -1 for as fast as the display allows.
  int targetFrameRate = -1;
  int vSyncCount = 1;

  // Registers a module hook; returns an id for RemoveHook.
  int AddHook(FramePhase phase, std::function<void()> hook, int order = 0);
  void RemoveHook(int id);

  FrameTime time;
  Scheduler scheduler;
  SceneManager scenes;
  WorkerPool workers;

  // Objects and components whose destruction takes effect at the end of the frame.
  void QueueDestroy(Object& object, Seconds delay);
  // Destroys every object of a scene now, with their hooks.
  void DestroyScene(Scene& scene);

  // Called by scene objects as components come and go.
  void Enlist(Component& component);
  void Discharge(Component& component);
  void QueueStart(Component& component);

  // Deferred waking: while building a scene or a template, new components
  // wait here to be injected and woken together.
  void BeginBuild();
  std::vector<Component*> EndBuild();
  bool Building() const { return _buildDepth > 0; }
  void Defer(Component& component) { _built.back().push_back(component.Life()); }
  // Injects (when a container is given), then wakes and enables.
  void Wake(const std::vector<Component*>& components, Container* container);

 private:
  void RunHooks(FramePhase phase);
  void ForEachLive(void (*call)(Component&));
  void DestroyNow(Object& object);
  void ProcessDestroyQueue();

  struct Hook {
    int id;
    int order;
    std::function<void()> run;
  };
  Settings _settings;
  std::map<FramePhase, std::vector<Hook>> _hooks;
  int _nextHookId = 1;
  std::vector<Component*> _live;
  bool _liveDirty = false;
  std::vector<std::weak_ptr<Lifetime>> _startQueue;
  struct Doomed {
    std::weak_ptr<Lifetime> life;
    Seconds due;
  };
  std::vector<Doomed> _destroyQueue;
  int _buildDepth = 0;
  std::vector<std::vector<std::weak_ptr<Lifetime>>> _built;
  Seconds _fixedAccumulator{0};
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
  int _exitCode = 0;
  CancellationSource _exit;
  Engine* _previous = nullptr;
};

}  // namespace engine
