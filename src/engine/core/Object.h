// The root of everything that can be destroyed while others still point at it.
// Others hold a Ref<T>, which reads as empty once the target is gone; using an
// empty Ref throws instead of touching freed memory.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct TaskCore;
}

class Object;

// Shared between an object and every Ref to it; outlives the object.
struct Lifetime {
  Object* object = nullptr;  // null once destroyed
  bool destroying = false;   // Destroy() was called; it takes effect at the end of the frame
};

class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;

  // True from the moment Destroy() is asked for; the object still works until
  // the end of the frame.
  bool IsDestroying() const { return _life->destroying; }
  const std::shared_ptr<Lifetime>& Life() const { return _life; }

  // Tasks whose owner this object is end when it is destroyed.
  void AdoptTask(const std::shared_ptr<detail::TaskCore>& task);
  // Ends every task this object owns now (their frames are destroyed).
  void CancelOwnedTasks();

 protected:
  // Called by the owner (scene, container) just before the object goes.
  void MarkDestroyed();

 private:
  friend class SceneObject;
  std::shared_ptr<Lifetime> _life;
  std::vector<std::weak_ptr<detail::TaskCore>> _tasks;
};

// A handle to an Object that may be destroyed. Empty after its target is.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target) {
    if (target) _life = static_cast<const Object*>(target)->Life();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : _life(other.Lifetime_()), _target(other.Raw_()) {}

  // The target, or null once it is destroyed.
  T* Get() const { return Alive() ? _target : nullptr; }
  bool Alive() const { return _life && _life->object != nullptr; }
  explicit operator bool() const { return Alive(); }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

  const std::shared_ptr<Lifetime>& Lifetime_() const { return _life; }
  T* Raw_() const { return _target; }

 private:
  T& Checked() const {
    if (!Alive()) throw MissingReferenceError("the object behind this reference has been destroyed");
    return *_target;
  }
  std::shared_ptr<Lifetime> _life;
  T* _target = nullptr;
};

}  // namespace engine
