/*
 * Collects logged exceptions and sends them in bursts as "unity_exception" events. LogCallback
 * trims each record, queues it unless an equal one is waiting, and sends the whole queue once the
 * burst interval has passed. No timer runs here, so a queued record leaves with a later exception.
 */
#include "sdk/platform/VantikDebug.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"
#include "sdk/Vantik.h"
#include "sdk/platform/TextCut.h"

#include <algorithm>

namespace VantikSpace {
namespace {

// Sending an event may itself log an exception; that one waits for the next burst.
bool g_sending = false;

}  // namespace

std::string VantikDebug::ToJson(const ExceptionRecord& record) {
  engine::Json json = engine::Json::object();
  json["scene"] = record.scene;
  json["exception"] = record.exception;
  json["stackTrace"] = record.stackTrace;
  return engine::JsonWriter::Dump(json);
}

void VantikDebug::LogCallback(const std::string& condition, const std::string& stackTrace, LogType type) {
  if (type != LogType::Exception || !engine::Engine::Exists()) return;
  try {
    auto& engine = engine::Engine::Current();
    ExceptionRecord record{engine.scenes.ActiveScene().name, condition, stackTrace};
    std::size_t sceneLength = CharacterCount(record.scene);
    std::size_t messageLength = CharacterCount(record.exception);
    std::size_t traceLength = CharacterCount(record.stackTrace);
    if (sceneLength + messageLength + traceLength > MaxRecordLength) {
      // The scene name is kept whole, then the message, then the trace. With a limit of 100, a
      // scene of 10 and a message of 30, the trace keeps 60. The comparison stops the unsigned
      // subtraction from wrapping when the scene alone exceeds the limit.
      std::size_t room = MaxRecordLength > sceneLength ? MaxRecordLength - sceneLength : 0;
      if (messageLength >= room) {
        record.exception = FirstCharacters(record.exception, room);
        record.stackTrace.clear();
      } else {
        record.stackTrace = FirstCharacters(record.stackTrace, room - messageLength);
      }
    }
    if (std::find(_exceptionList.begin(), _exceptionList.end(), record) == _exceptionList.end())
      _exceptionList.push_back(std::move(record));

    auto now = engine::Time().realtimeSinceStartup;
    if (g_sending || now - _lastEventTimestamp <= BurstInterval) return;
    _lastEventTimestamp = now;
    g_sending = true;
    // An exception logged during a send re-enters this method and appends to _exceptionList;
    // looping over a separate list keeps the iterators valid.
    auto pending = std::move(_exceptionList);
    _exceptionList.clear();
    for (const auto& each : pending) {
      // Caught per record, so one failed send does not drop the rest.
      try {
        Vantik::SendEvent("unity_exception", ToJson(each));
      } catch (const std::exception& e) {
        engine::Log::Message("{}", e.what());
      }
    }
    g_sending = false;
  } catch (const std::exception&) {
    g_sending = false;  // the capture never raises
  }
}

void VantikDebug::ResetState() {
  _lastEventTimestamp = engine::Seconds{0};
  _exceptionList.clear();
  g_sending = false;
}

}  // namespace VantikSpace
