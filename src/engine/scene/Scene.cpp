/*
 * Builds, activates, unloads and releases scenes, and instantiates prefabs. Objects are made
 * between the engine's BeginBuild and EndBuild and woken afterwards, so hooks see a finished tree.
 * Asynchronous loads wait in _pending for Update, while LoadScene builds at once through the same
 * Build. Closed scenes stay in _closing until their objects are gone.
 */
#include "engine/scene/Scene.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace engine {

Scene::~Scene() = default;

// Objects already being destroyed are left out, so Close does not destroy them a second time.
std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> roots;
  for (auto& object : _objects)
    if (!object->transform().parent() && !object->IsDestroying()) roots.push_back(object.get());
  return roots;
}

SceneObject& Instantiate(const Template& prefab, Transform* parent, Container* container) {
  auto& engine = Engine::Current();
  engine.BeginBuild();
  SceneObject* built = nullptr;
  try {
    built = &prefab.BuildUnder(parent);
  } catch (...) {
    // EndBuild must match BeginBuild on failure too, or the engine would stay in building mode.
    engine.EndBuild();
    throw;
  }
  engine.Wake(engine.EndBuild(), container);
  return *built;
}

SceneContextHooks& ContextHooks() {
  static SceneContextHooks hooks;
  return hooks;
}

// The persistent scene stays outside _scenes, so a Single load does not close it and Find does not
// return it. "Untitled" provides an active scene before the first load.
SceneManager::SceneManager() : _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
  _persistent->isLoaded = true;
  _scenes.push_back(std::make_unique<Scene>("Untitled"));
  _scenes.back()->isLoaded = true;
  _active = _scenes.back().get();
}

void SceneManager::Register(std::string name, Builder builder) {
  _builders[std::move(name)] = std::move(builder);
}

Scene* SceneManager::Find(const std::string& name) const {
  for (auto& scene : _scenes)
    if (scene->name == name) return scene.get();
  return nullptr;
}

// An unknown name gives a handle that is already done and cancelled, where LoadScene throws.
std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto load = std::make_shared<SceneLoad>();
  if (!Has(name)) {
    Log::Error("There is no scene named '{}' to load", name);
    load->completed.SetCanceled();
    load->isDone = true;
    return load;
  }
  _pending.push_back(Pending{name, mode, load, 0});
  return load;
}

Scene& SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!Has(name)) throw std::invalid_argument("no scene named '" + name + "'");
  return Build(name, mode);
}

void SceneManager::Update() {
  // A load takes two frames: one to report progress, one to build and wake.
  auto pending = std::move(_pending);
  // Loads requested while a scene is being built land in the emptied list and wait for the next
  // Update. A load's count goes from 0 to 1 on its first Update, and on its second reaches 2 and
  // is built.
  _pending.clear();
  for (auto& p : pending) {
    if (++p.frames < 2) {
      p.load->progress = 0.5f;
      _pending.push_back(std::move(p));
      continue;
    }
    try {
      Scene& scene = Build(p.name, p.mode);
      // Set before the result, so whoever resumes on completion finds the scene.
      p.load->scene = &scene;
      p.load->completed.SetResult();
    } catch (const std::exception& e) {
      Log::Error("Scene '{}' failed to load: {}", p.name, e.what());
      p.load->completed.SetException(std::current_exception());
    }
    p.load->progress = 1.0f;
    // Reached after a failed build as well, so code polling isDone does not wait forever.
    p.load->isDone = true;
  }
}

Scene& SceneManager::Build(const std::string& name, LoadSceneMode mode) {
  auto& engine = Engine::Current();
  if (mode == LoadSceneMode::Single) {
    auto old = std::move(_scenes);
    _scenes.clear();
    for (auto& scene : old) Close(std::move(scene));
  }
  _scenes.push_back(std::make_unique<Scene>(name));
  Scene& scene = *_scenes.back();
  Scene* previous = mode == LoadSceneMode::Single ? nullptr : _active;
  // The new scene is active while its builder and the wake hooks run; an additive load hands the
  // role back afterwards.
  _active = &scene;
  engine.BeginBuild();
  try {
    _builders.at(name)(scene);
  } catch (...) {
    engine.EndBuild();
    if (previous) _active = previous;
    throw;
  }
  auto built = engine.EndBuild();
  if (ContextHooks().beforeInject) ContextHooks().beforeInject(scene);
  // The container is read only after beforeInject, which has the chance to set it. Waking earlier
  // would inject without it.
  engine.Wake(built, scene.container);
  if (ContextHooks().afterAwake) ContextHooks().afterAwake(scene);
  scene.isLoaded = true;
  if (mode == LoadSceneMode::Additive && previous && Find(previous->name)) _active = previous;
  sceneLoaded.Raise(scene);
  return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
  if (it == _scenes.end()) return;
  // Taken off the list before closing, so Find and the choice of the next active scene no longer
  // see it. A scene not on the list is ignored.
  std::unique_ptr<Scene> doomed = std::move(*it);
  _scenes.erase(it);
  if (_active == doomed.get()) _active = _scenes.empty() ? nullptr : _scenes.front().get();
  Close(std::move(doomed));
}

void SceneManager::Close(std::unique_ptr<Scene> scene) {
  scene->isLoaded = false;
  for (auto* root : scene->GetRootObjects()) Destroy(*root);
  // The scene must outlive its objects, so it is parked here until ReleaseClosed finds it empty.
  _closing.push_back(std::move(scene));
}

void SceneManager::ReleaseClosed() {
  std::erase_if(_closing, [](const auto& scene) { return scene->objects().empty(); });
}

// Destroys the objects of open, closing and persistent scenes directly, without waiting for
// ReleaseClosed. The persistent Scene itself remains, and no scene is active afterwards.
void SceneManager::Clear() {
  auto& engine = Engine::Current();
  auto old = std::move(_scenes);
  _scenes.clear();
  for (auto& scene : old) engine.DestroyScene(*scene);
  for (auto& scene : _closing) engine.DestroyScene(*scene);
  _closing.clear();
  engine.DestroyScene(*_persistent);
  _active = nullptr;
}

}  // namespace engine
