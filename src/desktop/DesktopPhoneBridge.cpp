/*
 * Stands in for the phone's system classes with a short list of calls that have a desktop answer.
 * Objects are just an id and a class name, and calls are matched on the class and member names.
 * Whatever is not listed throws PhoneBridgeError through Refuse, so a new phone call needs an
 * entry here before it works on the desktop.
 */
#include "desktop/DesktopPhoneBridge.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace desktop {
namespace {
// Being noreturn, it lets the functions below end with a call to it and no return value.
[[noreturn]] void Refuse(const std::string& what) {
  throw engine::PhoneBridgeError("the desktop has no " + what);
}
}  // namespace

engine::PhoneObject DesktopPhoneBridge::Make(const std::string& className) {
  return MakeObject(_nextId++, className);
}

// Made on first use and then kept, so each call returns the same activity object.
engine::PhoneObject DesktopPhoneBridge::CurrentActivity() {
  if (_activity.IsNull()) _activity = Make("android.app.Activity");
  return _activity;
}

engine::PhoneValue DesktopPhoneBridge::CallStatic(const std::string& className, const std::string& method,
                                                  const engine::PhoneArgs&) {
  if (className == "android.os.VibrationEffect" && (method == "createOneShot" || method == "createWaveform"))
    return Make("android.os.VibrationEffect");
  Refuse(className + "." + method);
}

engine::PhoneValue DesktopPhoneBridge::Call(const engine::PhoneObject& target, const std::string& method,
                                            const engine::PhoneArgs& args) {
  const std::string& type = target.ClassName();
  // The argument's type is tested before its value is read, as std::get throws on a mismatch.
  if (type == "android.app.Activity" && method == "getSystemService" && !args.empty() &&
      std::get_if<std::string>(&args[0]) && std::get<std::string>(args[0]) == "vibrator")
    return Make("android.os.Vibrator");
  if (type == "android.app.Activity" && method == "getPlayer")
    return engine::PhoneObject{};  // no soft keyboard
  if (type == "android.os.Vibrator" && method == "vibrate") {
    // Counts the request and logs it; the effect passed in is ignored.
    ++vibrations;
    engine::Log::Message("[Desktop] vibrate");
    return {};
  }
  // Every Rect reports the full screen height, whatever was done with it before.
  if (type == "android.graphics.Rect" && method == "height") return engine::Device::Specs().screenSize.y;
  Refuse(type + "." + method);
}

engine::PhoneValue DesktopPhoneBridge::GetStatic(const std::string& className, const std::string& field) {
  // The desktop speaks for a current phone system.
  if (className == "android.os.Build$VERSION" && field == "SDK_INT") return std::int32_t{34};
  Refuse(className + "." + field);
}

// No instance field is offered, so every read is refused.
engine::PhoneValue DesktopPhoneBridge::Get(const engine::PhoneObject& target, const std::string& field) {
  Refuse(target.ClassName() + "." + field);
}

engine::PhoneObject DesktopPhoneBridge::New(const std::string& className, const engine::PhoneArgs&) {
  if (className == "android.graphics.Rect") return Make(className);
  Refuse(className);
}

}  // namespace desktop
