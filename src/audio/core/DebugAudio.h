// The audio library's logging facade. Every part of the library reports
// through it, and in this game it writes nothing: sound problems are never
// worth a line in the player's log. Listeners (tests, a debug panel) can
// still see each message.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace ZelmorDurmeckAudio {

enum class AudioLogLevel { Log, Warning, PriorityWarning, Error };

// Where a message was logged from, taken at the call site as
// std::source_location would be; that one needs a builtin that clang 14
// lacks with libstdc++ 12, these builtins are in every supported compiler.
class CallSite {
 public:
  static constexpr CallSite Current(const char* file = __builtin_FILE(),
                                    const char* function = __builtin_FUNCTION(),
                                    unsigned line = __builtin_LINE()) {
    return CallSite(file, function, line);
  }
  constexpr const char* file_name() const { return _file; }
  constexpr const char* function_name() const { return _function; }
  constexpr unsigned line() const { return _line; }

 private:
  constexpr CallSite(const char* file, const char* function, unsigned line)
      : _file(file), _function(function), _line(line) {}
  const char* _file;
  const char* _function;
  unsigned _line;
};

class DebugAudio {
 public:
  // Copied from the audio root's switches when it starts; kept for callers
  // that ask, since nothing is written either way.
  static inline bool ShowLogs = true;
  static inline bool ShowWarnings = true;
  static inline bool ShowErrors = true;

  static void Log(std::string_view message, CallSite where = CallSite::Current());
  static void LogWarning(std::string_view message, CallSite where = CallSite::Current());
  static void LogPriorityWarning(std::string_view message, CallSite where = CallSite::Current());
  static void LogError(std::string_view message, CallSite where = CallSite::Current());
  // The message as it stands: call sites are carried for listeners, not printed.
  [[nodiscard]] static std::string FormatMessage(std::string_view message, std::string_view memberName = {},
                                                 std::string_view sourceFilePath = {},
                                                 int sourceLineNumber = 0);

  using Listener = std::function<void(AudioLogLevel, const std::string&)>;
  // Every message reaches every listener; the id removes it.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

 private:
  static void Emit(AudioLogLevel level, std::string_view message, const CallSite& where);
};

}  // namespace ZelmorDurmeckAudio
