// The bridge to the phone's own classes, called by name: static and instance
// methods with arguments, fields, new objects. The phone host implements it
// over the OS's runtime; the desktop host implements the few classes the
// game touches (the vibrator, build information, the display frame); tests
// install a RecordingPhoneBridge. With none installed, every call throws.
//
//   PhoneClass effect("android.os.VibrationEffect");
//   PhoneObject shot = effect.CallStatic<PhoneObject>("createOneShot", std::int64_t{80}, 120);
//   vibrator.Call("vibrate", shot);
#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PhoneBridge;

// A call the bridge cannot make: no bridge, no such class or member, a
// result of another type. The phone's own exceptions arrive as this too.
class PhoneBridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct PhoneRef {
  std::int64_t id = 0;
  std::string className;
  std::weak_ptr<PhoneBridge> bridge;
  ~PhoneRef();
};
}  // namespace detail

// An object on the phone's side, or null. The last copy lets the phone release it.
class PhoneObject {
 public:
  PhoneObject() = default;
  [[nodiscard]] bool IsNull() const { return !_ref; }
  [[nodiscard]] std::int64_t Id() const { return _ref ? _ref->id : 0; }
  [[nodiscard]] const std::string& ClassName() const;

  template <class R = void, class... A>
  R Call(const std::string& method, A&&... args) const;
  template <class R>
  [[nodiscard]] R Get(const std::string& field) const;

  friend bool operator==(const PhoneObject& a, const PhoneObject& b) { return a.Id() == b.Id(); }

 private:
  friend class PhoneBridge;
  std::shared_ptr<detail::PhoneRef> _ref;
};

// A value crossing the bridge. Text is UTF-8; arrays are the phone's long[] and int[].
using PhoneValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                                std::vector<std::int32_t>, std::vector<std::int64_t>, PhoneObject>;
using PhoneArgs = std::vector<PhoneValue>;

class PhoneBridge : public std::enable_shared_from_this<PhoneBridge> {
 public:
  virtual ~PhoneBridge() = default;

  virtual PhoneValue CallStatic(const std::string& className, const std::string& method,
                                const PhoneArgs& args) = 0;
  virtual PhoneValue Call(const PhoneObject& target, const std::string& method, const PhoneArgs& args) = 0;
  virtual PhoneValue GetStatic(const std::string& className, const std::string& field) = 0;
  virtual PhoneValue Get(const PhoneObject& target, const std::string& field) = 0;
  virtual PhoneObject New(const std::string& className, const PhoneArgs& args) = 0;
  // The application's current activity, the root of most system services.
  virtual PhoneObject CurrentActivity() = 0;
  // The last copy of an object handle is gone.
  virtual void Release(std::int64_t id) { (void)id; }

  // Installs the host's bridge; null removes it.
  static void Install(std::shared_ptr<PhoneBridge> bridge);
  [[nodiscard]] static bool Installed();
  // Throws PhoneBridgeError when none is installed.
  [[nodiscard]] static PhoneBridge& Current();

 protected:
  // For implementations: a handle to the phone-side object `id`.
  PhoneObject MakeObject(std::int64_t id, std::string className);
};

// A phone class by name, for static members and new objects.
class PhoneClass {
 public:
  explicit PhoneClass(std::string name) : _name(std::move(name)) {}
  [[nodiscard]] const std::string& Name() const { return _name; }

  template <class R = void, class... A>
  R CallStatic(const std::string& method, A&&... args) const;
  template <class R>
  [[nodiscard]] R GetStatic(const std::string& field) const;
  template <class... A>
  [[nodiscard]] PhoneObject New(A&&... args) const {
    return PhoneBridge::Current().New(_name, PhoneArgs{PhoneValue(std::forward<A>(args))...});
  }

 private:
  std::string _name;
};

namespace detail {
std::string PhoneTypeName(const PhoneValue& value);

template <class R>
R PhoneResult(PhoneValue value, const std::string& what) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, PhoneObject>) {
    if (std::holds_alternative<std::monostate>(value)) return PhoneObject();
    if (auto* object = std::get_if<PhoneObject>(&value)) return *object;
    throw PhoneBridgeError(what + " gave " + PhoneTypeName(value) + ", not an object");
  } else {
    if (auto* result = std::get_if<R>(&value)) return std::move(*result);
    throw PhoneBridgeError(what + " gave " + PhoneTypeName(value) + ", not " +
                           PhoneTypeName(PhoneValue(R{})));
  }
}
}  // namespace detail

template <class R, class... A>
R PhoneObject::Call(const std::string& method, A&&... args) const {
  if (IsNull()) throw PhoneBridgeError("call of " + method + " on a null object");
  auto result = PhoneBridge::Current().Call(*this, method, PhoneArgs{PhoneValue(std::forward<A>(args))...});
  return detail::PhoneResult<R>(std::move(result), ClassName() + "." + method);
}

template <class R>
R PhoneObject::Get(const std::string& field) const {
  if (IsNull()) throw PhoneBridgeError("field " + field + " of a null object");
  return detail::PhoneResult<R>(PhoneBridge::Current().Get(*this, field), ClassName() + "." + field);
}

template <class R, class... A>
R PhoneClass::CallStatic(const std::string& method, A&&... args) const {
  auto result =
      PhoneBridge::Current().CallStatic(_name, method, PhoneArgs{PhoneValue(std::forward<A>(args))...});
  return detail::PhoneResult<R>(std::move(result), _name + "." + method);
}

template <class R>
R PhoneClass::GetStatic(const std::string& field) const {
  return detail::PhoneResult<R>(PhoneBridge::Current().GetStatic(_name, field), _name + "." + field);
}

}  // namespace engine
