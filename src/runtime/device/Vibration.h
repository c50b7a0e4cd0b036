// Short haptic effects of a few named kinds behind the player's on/off
// switch. The phone service reaches the vibrator through the engine's bridge
// to the phone's classes; the desktop host's bridge answers it.
#pragma once
#include "engine/device/PhoneBridge.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VibrationManagement {
class IVibrationService;
}

namespace Packages::Vibration {

class Vibration {
 public:
  enum class Level { None = 0, Full = 1 };
  enum class Type {
    None = 0,
    Light = 1,
    Medium = 2,
    Heavy = 3,
    Selection = 4,
    Success = 5,
    Warning = 6,
    Failure = 7
  };

  // Off until the settings turn it on.
  static inline bool Enabled = false;

  static void Play(Type type);
  // For tests: the service that plays; null brings the phone service back on next use.
  static void SetService(std::shared_ptr<VibrationManagement::IVibrationService> service);
};

}  // namespace Packages::Vibration

namespace VibrationManagement {

class IVibrationService {
 public:
  virtual ~IVibrationService() = default;
  virtual void Play(Packages::Vibration::Vibration::Type type) = 0;
};

// The desktop has no vibrator.
class StandaloneVibrationService : public IVibrationService {
 public:
  void Play(Packages::Vibration::Vibration::Type) override {}
};

class AndroidVibrationService : public IVibrationService {
 public:
  static constexpr std::int64_t LightDuration = 40, MediumDuration = 80, HeavyDuration = 160;  // ms
  static constexpr int LightAmplitude = 40, MediumAmplitude = 120, HeavyAmplitude = 255;       // of 1 to 255

  AndroidVibrationService();
  void Play(Packages::Vibration::Vibration::Type type) override;
  void Play(std::int64_t milliseconds, int amplitude);
  void Play(const std::vector<std::int64_t>& pattern, const std::vector<std::int32_t>& amplitudes,
            int repeat);

  // The API level in an OS description: the three characters after its first
  // hyphen ("Android OS 14 / API-34 (...)" gives 34); 0 when there is none.
  static int ParseApiLevel(const std::string& operatingSystem);
  int SdkVersion() const { return _sdkVersion; }

 private:
  // Waveforms: off and on segments in turn, starting with 0 ms off; off segments have amplitude 0.
  static const std::vector<std::int64_t> _successPattern;
  static const std::vector<std::int32_t> _successAmplitude;
  static const std::vector<std::int64_t> _warningPattern;
  static const std::vector<std::int32_t> _warningAmplitude;
  static const std::vector<std::int64_t> _failurePattern;
  static const std::vector<std::int32_t> _failureAmplitude;

  engine::PhoneObject& Vibrator();  // looked up on first use
  int _sdkVersion = 0;
  engine::PhoneObject _vibrator;
  engine::PhoneClass _vibrationEffectClass;
  engine::PhoneObject _vibrationEffect;  // the last effect made
};

}  // namespace VibrationManagement
