// The engine's log: three levels, a subscription for whoever wants to see
// every line (the debug panel, tests), and standard error for the rest.
#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

class Log {
 public:
  using Listener = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view text);

  template <class... A>
  static void Message(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Message, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Messages go to standard error only when verbose; warnings and errors always do.
  static void SetVerbose(bool verbose);
  static void SetStandardErrorEnabled(bool enabled);

  // Every line reaches every listener, whatever the verbosity. The id removes it.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // An exception that was caught and logged (a hook or a task that threw):
  // written as an error like any other, and handed with its stack trace
  // (empty when unknown) to the exception listeners, so that a crash
  // reporter sees exceptions apart from ordinary errors.
  static void Exception(std::string_view text, std::string_view stackTrace = {});
  using ExceptionListener = std::function<void(const std::string& text, const std::string& stackTrace)>;
  static int AddExceptionListener(ExceptionListener listener);
  static void RemoveExceptionListener(int id);
};

// Counts the warnings and errors written while it lives; tests use it to say
// that a flow logged exactly what it should.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return _lines; }
  int Count(LogLevel level) const;
  // Lines whose text contains `part`.
  int Count(std::string_view part) const;

 private:
  int _id;
  std::vector<Line> _lines;
};

}  // namespace engine
