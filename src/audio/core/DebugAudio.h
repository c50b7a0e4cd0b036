// The audio library's logging facade. Every part of the library reports
// through it, and in this game it writes nothing: sound problems are never
// worth a line in the player's log. Listeners (tests, a debug panel) can
// still see each message.
#pragma once
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace ZelmorDurmeckAudio {

enum class AudioLogLevel { Log, Warning, PriorityWarning, Error };

class DebugAudio {
 public:
  // Copied from the audio root's switches when it starts; kept for callers
  // that ask, since nothing is written either way.
  static inline bool ShowLogs = true;
  static inline bool ShowWarnings = true;
  static inline bool ShowErrors = true;

  static void Log(std::string_view message, std::source_location where = std::source_location::current());
  static void LogWarning(std::string_view message,
                         std::source_location where = std::source_location::current());
  static void LogPriorityWarning(std::string_view message,
                                 std::source_location where = std::source_location::current());
  static void LogError(std::string_view message,
                       std::source_location where = std::source_location::current());
  // The message as it stands: call sites are carried for listeners, not printed.
  [[nodiscard]] static std::string FormatMessage(std::string_view message, std::string_view memberName = {},
                                                 std::string_view sourceFilePath = {},
                                                 int sourceLineNumber = 0);

  using Listener = std::function<void(AudioLogLevel, const std::string&)>;
  // Every message reaches every listener; the id removes it.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

 private:
  static void Emit(AudioLogLevel level, std::string_view message, const std::source_location& where);
};

}  // namespace ZelmorDurmeckAudio
