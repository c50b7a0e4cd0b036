// The exception capture: exceptions that the engine logs become
// "unity_exception" events, trimmed to a bounded size, each distinct record
// sent once per burst, and at most one burst every 5 s of real time.
#pragma once
#include "engine/core/Time.h"

#include <string>
#include <vector>

namespace VantikSpace {

class VantikDebug {
 public:
  enum class LogType { Error, Assert, Warning, Log, Exception };

  struct ExceptionRecord {
    std::string scene;
    std::string exception;
    std::string stackTrace;
    friend bool operator==(const ExceptionRecord&, const ExceptionRecord&) = default;
  };

  static constexpr std::size_t MaxRecordLength = 9000;  // characters of scene, message and trace together
  static constexpr engine::Seconds BurstInterval{5.0};

  static inline engine::Seconds _lastEventTimestamp{0};       // real time of the last burst
  static inline std::vector<ExceptionRecord> _exceptionList;  // waiting for the next burst

  // Entries of any other type than Exception are ignored. Never throws.
  static void LogCallback(const std::string& condition, const std::string& stackTrace, LogType type);
  // The record as its event's context: {"scene":..,"exception":..,"stackTrace":..}.
  [[nodiscard]] static std::string ToJson(const ExceptionRecord& record);

  static void ResetState();
};

}  // namespace VantikSpace
