// A loaded scene: the objects it owns, and the container its objects are
// injected from. Scenes are built by code registered under a name.
#pragma once
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Container;

class Scene {
 public:
  explicit Scene(std::string sceneName) : name(std::move(sceneName)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string name;
  bool isLoaded = false;
  // The container that injects this scene's components; null for none.
  Container* container = nullptr;

  std::vector<SceneObject*> GetRootObjects() const;
  const std::vector<std::unique_ptr<SceneObject>>& objects() const { return _objects; }

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto* root : GetRootObjects())
      if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> all;
    for (auto* root : GetRootObjects())
      for (auto* t : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(t);
    return all;
  }

 private:
  friend class SceneObject;
  friend class Engine;
  friend class SceneManager;
  friend void DontDestroyOnLoad(SceneObject& object);
  friend void MoveToScene(SceneObject& object, Scene& to);
  std::vector<std::unique_ptr<SceneObject>> _objects;
};

// A piece of scene that can be built any number of times: what a pool keys
// on and what Instantiate builds. Two templates are the same only if they are
// the same object. A template is an Object, so that holders can tell when it
// has gone.
class Template : public Object {
 public:
  using Build = std::function<SceneObject&(Transform* parent)>;
  Template(std::string templateName, Build build) : _build(std::move(build)) {
    name = std::move(templateName);
  }
  SceneObject& BuildUnder(Transform* parent) const { return _build(parent); }

 private:
  Build _build;
};

// Builds the template under `parent` and runs its components' hooks, after
// injecting them from `container` when one is given.
SceneObject& Instantiate(const Template& prefab, Transform* parent = nullptr, Container* container = nullptr);

enum class LoadSceneMode { Single, Additive };

// Progress of a scene load, from 0 to 1; done once the scene's objects are awake.
struct SceneLoad {
  float progress = 0;
  bool isDone = false;
  Scene* scene = nullptr;
  TaskSource<> completed;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return _builders.contains(name); }

  // Builds the scene during the next frames; `sceneLoaded` is raised once it stands.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name,
                                            LoadSceneMode mode = LoadSceneMode::Additive);
  // Builds the scene now. The scenes it replaces (Single), and a scene
  // unloaded, go at the end of the frame, like any destroyed object, so that
  // a flow of theirs may finish its step.
  Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void UnloadScene(Scene& scene);

  Scene& ActiveScene() const { return *_active; }
  Scene& PersistentScene() { return *_persistent; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return _scenes; }
  Scene* Find(const std::string& name) const;

  Event<Scene&> sceneLoaded;

  // Steps pending loads; called by the frame loop. A load that fails is
  // logged, ends (isDone, its task failed) and spares the others.
  void Update();
  // Frees the scenes that were replaced or unloaded once their objects are
  // gone; called at the end of the frame, after destruction.
  void ReleaseClosed();
  // Destroys every scene, for shutdown.
  void Clear();

  SceneManager();

 private:
  Scene& Build(const std::string& name, LoadSceneMode mode);
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<SceneLoad> load;
    int frames = 0;
  };
  std::map<std::string, Builder> _builders;
  void Close(std::unique_ptr<Scene> scene);
  std::vector<std::unique_ptr<Scene>> _scenes;
  std::vector<std::unique_ptr<Scene>> _closing;  // replaced or unloaded, objects going at frame end
  std::unique_ptr<Scene> _persistent;
  Scene* _active = nullptr;
  std::vector<Pending> _pending;
};

// Hooks that the dependency container sets so that the scene loader can
// install bindings before it injects a scene, and initialise after it wakes.
struct SceneContextHooks {
  std::function<void(Scene&)> beforeInject;
  std::function<void(Scene&)> afterAwake;
};
SceneContextHooks& ContextHooks();

}  // namespace engine
