// A phone bridge for tests: it records every call and answers from a script.
// An unscripted member answers nothing (a void call); Fail makes one throw,
// as the phone does for a missing class or a failed call.
#pragma once
#include "engine/device/PhoneBridge.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RecordingPhoneBridge : public PhoneBridge {
 public:
  enum class Kind { CallStatic, Call, GetStatic, Get, New };
  struct Record {
    Kind kind;
    std::string className;  // for instance members, the target's class
    std::string member;     // method or field; "<init>" for New
    PhoneArgs args;
    std::int64_t target = 0;  // the object's id for instance members
  };
  std::vector<Record> calls;
  std::vector<std::int64_t> released;

  // Installs a new recording bridge and returns it.
  static std::shared_ptr<RecordingPhoneBridge> InstallNew();

  using Answer = std::function<PhoneValue(const PhoneArgs&)>;
  // `className.member` (any kind of access) answers `value`, or what `answer` gives.
  void When(const std::string& className, const std::string& member, PhoneValue value);
  void When(const std::string& className, const std::string& member, Answer answer);
  void Fail(const std::string& className, const std::string& member, std::string message);

  // A fresh phone-side object of `className`, for scripted answers.
  PhoneObject Object(const std::string& className);
  [[nodiscard]] int Count(const std::string& className, const std::string& member) const;
  [[nodiscard]] const Record* Last(const std::string& className, const std::string& member) const;

  PhoneValue CallStatic(const std::string& className, const std::string& method,
                        const PhoneArgs& args) override;
  PhoneValue Call(const PhoneObject& target, const std::string& method, const PhoneArgs& args) override;
  PhoneValue GetStatic(const std::string& className, const std::string& field) override;
  PhoneValue Get(const PhoneObject& target, const std::string& field) override;
  PhoneObject New(const std::string& className, const PhoneArgs& args) override;
  PhoneObject CurrentActivity() override;
  void Release(std::int64_t id) override { released.push_back(id); }

 private:
  PhoneValue Respond(Kind kind, const std::string& className, const std::string& member,
                     const PhoneArgs& args, std::int64_t target);
  std::map<std::pair<std::string, std::string>, Answer> _answers;
  std::int64_t _nextId = 1;
  PhoneObject _activity;
};

}  // namespace engine
