/*
 * Turns a named kind of vibration into a single pulse or a waveform and sends it to the phone's
 * vibrator. Vibration::Play checks the switch, creates the Android service if none is set, and
 * passes the kind on. The service picks the timings and calls one of two lower-level overloads.
 * From API level 26 these build an effect with amplitudes, and below that they send only the
 * timings.
 */
#include "runtime/device/Vibration.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PhoneBridge.h"

#include <cctype>

namespace Packages::Vibration {
namespace {
std::shared_ptr<VibrationManagement::IVibrationService>& Service() {
  static std::shared_ptr<VibrationManagement::IVibrationService> service;
  return service;
}
}  // namespace

void Vibration::Play(Type type) {
  // Checked before the service is touched, so none is created while vibration is off.
  if (!Enabled) return;
  auto& service = Service();
  if (!service) service = std::make_shared<VibrationManagement::AndroidVibrationService>();
  service->Play(type);
}

void Vibration::SetService(std::shared_ptr<VibrationManagement::IVibrationService> service) {
  Service() = std::move(service);
}

}  // namespace Packages::Vibration

namespace VibrationManagement {
namespace {

using Packages::Vibration::Vibration;

}  // namespace

// Each pattern needs an amplitude list of the same length, because createWaveform rejects arrays
// that differ. Success is 40 ms at 40, a 40 ms gap, then 160 ms at 255, or 240 ms in all.
const std::vector<std::int64_t> AndroidVibrationService::_successPattern{0, 40, 40, 160};
const std::vector<std::int32_t> AndroidVibrationService::_successAmplitude{0, 40, 0, 255};
const std::vector<std::int64_t> AndroidVibrationService::_warningPattern{0, 160, 40, 80};
const std::vector<std::int32_t> AndroidVibrationService::_warningAmplitude{0, 255, 0, 120};
const std::vector<std::int64_t> AndroidVibrationService::_failurePattern{0, 80, 40, 80, 40, 160, 40, 40};
const std::vector<std::int32_t> AndroidVibrationService::_failureAmplitude{0, 120, 0, 120, 0, 255, 0, 40};

AndroidVibrationService::AndroidVibrationService()
    : _sdkVersion(ParseApiLevel(engine::Device::Specs().operatingSystem)),
      _vibrationEffectClass("android.os.VibrationEffect") {}

engine::PhoneObject& AndroidVibrationService::Vibrator() {
  // A lookup that gives null is not kept as an answer; the next call tries again.
  if (_vibrator.IsNull())
    _vibrator = engine::PhoneBridge::Current().CurrentActivity().Call<engine::PhoneObject>(
        "getSystemService", std::string("vibrator"));
  return _vibrator;
}

int AndroidVibrationService::ParseApiLevel(const std::string& operatingSystem) {
  auto hyphen = operatingSystem.find('-');
  if (hyphen == std::string::npos) return 0;  // no API level: treated as older than 26
  // Three characters are enough for the level and keep the value below 1000. A hyphen at the very
  // end gives an empty string, and so 0.
  std::string digits = operatingSystem.substr(hyphen + 1, 3);
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == ' ') ++i;
  int value = 0;
  bool any = false;
  for (; i < digits.size() && std::isdigit(static_cast<unsigned char>(digits[i])); ++i) {
    value = value * 10 + (digits[i] - '0');
    any = true;
  }
  // Only spaces may follow the number: "34 " gives 34, but "34(" gives 0.
  for (; i < digits.size(); ++i)
    if (digits[i] != ' ') return 0;
  return any ? value : 0;
}

void AndroidVibrationService::Play(Vibration::Type type) {
  // Bridge errors from either overload end here as a warning, so a failed vibration does not reach
  // the caller. The overloads do not catch them when called directly.
  try {
    switch (type) {
      case Vibration::Type::Light:
      case Vibration::Type::Selection:
        Play(LightDuration, LightAmplitude);
        break;
      case Vibration::Type::Medium:
        Play(MediumDuration, MediumAmplitude);
        break;
      case Vibration::Type::Heavy:
        Play(HeavyDuration, HeavyAmplitude);
        break;
      case Vibration::Type::Success:
        // A repeat of -1 plays the waveform once; an index of 0 or more would loop from that
        // segment.
        Play(_successPattern, _successAmplitude, -1);
        break;
      case Vibration::Type::Warning:
        Play(_warningPattern, _warningAmplitude, -1);
        break;
      case Vibration::Type::Failure:
        Play(_failurePattern, _failureAmplitude, -1);
        break;
      case Vibration::Type::None:
        break;
    }
  } catch (const engine::PhoneBridgeError& e) {
    engine::Log::Warning("{}", e.what());
  }
}

void AndroidVibrationService::Play(std::int64_t milliseconds, int amplitude) {
  // VibrationEffect exists from API level 26. Older phones get the plain call and the amplitude is
  // dropped.
  if (_sdkVersion < 26) {
    Vibrator().Call("vibrate", milliseconds);
    return;
  }
  _vibrationEffect =
      _vibrationEffectClass.CallStatic<engine::PhoneObject>("createOneShot", milliseconds, amplitude);
  if (!_vibrationEffect.IsNull()) Vibrator().Call("vibrate", _vibrationEffect);
}

void AndroidVibrationService::Play(const std::vector<std::int64_t>& pattern,
                                   const std::vector<std::int32_t>& amplitudes, int repeat) {
  if (_sdkVersion < 26) {
    Vibrator().Call("vibrate", pattern, repeat);
    return;
  }
  _vibrationEffect =
      _vibrationEffectClass.CallStatic<engine::PhoneObject>("createWaveform", pattern, amplitudes, repeat);
  if (!_vibrationEffect.IsNull()) Vibrator().Call("vibrate", _vibrationEffect);
}

}  // namespace VibrationManagement
