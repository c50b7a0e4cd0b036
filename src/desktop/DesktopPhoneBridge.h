// The desktop's answer to the few phone classes the game calls by name: the
// vibrator (there is none: a vibration is only logged), the system's build
// information and the display frame. Anything else is refused, as a phone
// would refuse a class it does not have.
#pragma once
#include "engine/device/PhoneBridge.h"

namespace desktop {

class DesktopPhoneBridge final : public engine::PhoneBridge {
 public:
  engine::PhoneValue CallStatic(const std::string& className, const std::string& method,
                                const engine::PhoneArgs& args) override;
  engine::PhoneValue Call(const engine::PhoneObject& target, const std::string& method,
                          const engine::PhoneArgs& args) override;
  engine::PhoneValue GetStatic(const std::string& className, const std::string& field) override;
  engine::PhoneValue Get(const engine::PhoneObject& target, const std::string& field) override;
  engine::PhoneObject New(const std::string& className, const engine::PhoneArgs& args) override;
  engine::PhoneObject CurrentActivity() override;

  // Vibrations asked for so far, for the driver and tests.
  int vibrations = 0;

 private:
  engine::PhoneObject Make(const std::string& className);
  std::int64_t _nextId = 1;
  engine::PhoneObject _activity;
};

}  // namespace desktop
