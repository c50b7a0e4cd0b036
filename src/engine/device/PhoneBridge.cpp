/*
 * Holds the one installed bridge behind a mutex and ties each object handle to the bridge that
 * made it. Install must come before Current, and when the last copy of a handle goes, its id
 * returns to that bridge's Release.
 */
#include "engine/device/PhoneBridge.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::shared_ptr<PhoneBridge> g_bridge;
}  // namespace

namespace detail {
PhoneRef::~PhoneRef() {
  // A handle may outlive its bridge; the lock then gives null and nothing is released.
  if (auto owner = bridge.lock()) owner->Release(id);
}

std::string PhoneTypeName(const PhoneValue& value) {
  // In the order of PhoneValue's alternatives, because index() picks the entry: an int64 has index
  // 3, "a long".
  static const char* names[] = {"nothing",  "a bool",   "an int",   "a long",   "a float",
                                "a double", "a string", "an int[]", "a long[]", "an object"};
  return names[value.index()];
}
}  // namespace detail

const std::string& PhoneObject::ClassName() const {
  static const std::string none = "null";
  return _ref ? _ref->className : none;
}

void PhoneBridge::Install(std::shared_ptr<PhoneBridge> bridge) {
  std::lock_guard lock(g_mutex);
  g_bridge = std::move(bridge);
}

bool PhoneBridge::Installed() {
  std::lock_guard lock(g_mutex);
  return g_bridge != nullptr;
}

PhoneBridge& PhoneBridge::Current() {
  std::lock_guard lock(g_mutex);
  if (!g_bridge) throw PhoneBridgeError("no phone bridge is installed");
  return *g_bridge;
}

PhoneObject PhoneBridge::MakeObject(std::int64_t id, std::string className) {
  PhoneObject object;
  object._ref = std::make_shared<detail::PhoneRef>();
  object._ref->id = id;
  object._ref->className = std::move(className);
  object._ref->bridge = weak_from_this();
  return object;
}

}  // namespace engine
