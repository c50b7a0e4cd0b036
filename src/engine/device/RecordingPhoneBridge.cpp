/*
 * Stands in for the phone by logging each access and answering it from a table keyed by class and
 * member name. The five access overrides funnel into Respond, which writes the log first and then
 * looks up the answer that When or Fail stored. Tests script answers before the code under test
 * runs, then read the log directly or through Count and Last.
 */
#include "engine/device/RecordingPhoneBridge.h"

namespace engine {

std::shared_ptr<RecordingPhoneBridge> RecordingPhoneBridge::InstallNew() {
  auto bridge = std::make_shared<RecordingPhoneBridge>();
  PhoneBridge::Install(bridge);
  return bridge;
}

void RecordingPhoneBridge::When(const std::string& className, const std::string& member, PhoneValue value) {
  // Both forms of When and Fail share one slot per class and member, so the latest one set wins.
  _answers[{className, member}] = [value](const PhoneArgs&) { return value; };
}

void RecordingPhoneBridge::When(const std::string& className, const std::string& member, Answer answer) {
  _answers[{className, member}] = std::move(answer);
}

void RecordingPhoneBridge::Fail(const std::string& className, const std::string& member,
                                std::string message) {
  _answers[{className, member}] = [message](const PhoneArgs&) -> PhoneValue {
    throw PhoneBridgeError(message);
  };
}

PhoneObject RecordingPhoneBridge::Object(const std::string& className) {
  // Ids start at 1 and are not reused, so none equals the 0 that a null object reports.
  return MakeObject(_nextId++, className);
}

int RecordingPhoneBridge::Count(const std::string& className, const std::string& member) const {
  int n = 0;
  for (const auto& record : calls)
    if (record.className == className && record.member == member) ++n;
  return n;
}

const RecordingPhoneBridge::Record* RecordingPhoneBridge::Last(const std::string& className,
                                                               const std::string& member) const {
  // Searches from the newest record back. The result points into `calls`, so it holds only until
  // the next access is recorded or the vector is changed.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (it->className == className && it->member == member) return &*it;
  return nullptr;
}

PhoneValue RecordingPhoneBridge::Respond(Kind kind, const std::string& className, const std::string& member,
                                         const PhoneArgs& args, std::int64_t target) {
  // Recorded before the answer runs, so a member scripted with Fail still shows up in Count and
  // Last.
  calls.push_back(Record{kind, className, member, args, target});
  auto it = _answers.find({className, member});
  // The kind of access is not part of the key: a field and a method of the same name on one class
  // get the same answer.
  return it == _answers.end() ? PhoneValue{} : it->second(args);
}

PhoneValue RecordingPhoneBridge::CallStatic(const std::string& className, const std::string& method,
                                            const PhoneArgs& args) {
  return Respond(Kind::CallStatic, className, method, args, 0);
}

PhoneValue RecordingPhoneBridge::Call(const PhoneObject& target, const std::string& method,
                                      const PhoneArgs& args) {
  return Respond(Kind::Call, target.ClassName(), method, args, target.Id());
}

PhoneValue RecordingPhoneBridge::GetStatic(const std::string& className, const std::string& field) {
  return Respond(Kind::GetStatic, className, field, {}, 0);
}

PhoneValue RecordingPhoneBridge::Get(const PhoneObject& target, const std::string& field) {
  return Respond(Kind::Get, target.ClassName(), field, {}, target.Id());
}

PhoneObject RecordingPhoneBridge::New(const std::string& className, const PhoneArgs& args) {
  auto answer = Respond(Kind::New, className, "<init>", args, 0);
  // A scripted object under "<init>" is returned as it is; an unscripted constructor, or an answer
  // of another type, gives a fresh object, so New yields null only when a null object was
  // scripted.
  if (auto* object = std::get_if<PhoneObject>(&answer)) return *object;
  return Object(className);
}

PhoneObject RecordingPhoneBridge::CurrentActivity() {
  // Made on first use and then kept, so repeated calls give the same id. This access is not added
  // to `calls`.
  if (_activity.IsNull()) _activity = Object("android.app.Activity");
  return _activity;
}

}  // namespace engine
