// What every fuzz target shares: a private data directory for the readers
// that take their input from a file, a log that counts instead of printing,
// and a check that stops the run with a message when a reader breaks its
// contract (a returned fallback that is not the fallback, say).
#pragma once
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/JsonReader.h"

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace fuzz {

// Warnings and errors logged during the current input.
struct LogCount {
  int warnings = 0;
  int errors = 0;
  std::vector<std::string> lines;
  // Whether a warning or error containing `part` was logged.
  bool Saw(std::string_view part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

inline LogCount& Logged() {
  static LogCount count;
  return count;
}

// Set up once per process: the log goes quiet (QUIBBEL_FUZZ_LOG=1 keeps it
// on standard error) and the data directory is a fresh folder of our own.
inline const std::filesystem::path& DataFolder() {
  static const std::filesystem::path folder = [] {
    if (!std::getenv("QUIBBEL_FUZZ_LOG")) engine::Log::SetStandardErrorEnabled(false);
    engine::Log::AddListener([](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Message) return;
      ++(level == engine::LogLevel::Warning ? Logged().warnings : Logged().errors);
      Logged().lines.push_back(line);
    });
    auto path = std::filesystem::temp_directory_path() / ("quibbel-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    engine::DataDirectory::Set(path);
    // Removed at exit through a copy that outlives the statics.
    static const auto* leftover = new std::filesystem::path(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*leftover, ignored);
    });
    return path;
  }();
  return folder;
}

// Starts an input: the log count back to zero, the data directory in place.
inline void Begin() {
  DataFolder();
  Logged() = {};
}

// Puts `bytes` where the game reads `name` from the data directory.
inline void PutFile(std::string_view name, std::string_view bytes) {
  std::ofstream out(DataFolder() / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void RemoveFile(std::string_view name) {
  std::error_code ignored;
  std::filesystem::remove(DataFolder() / name, ignored);
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first byte picks which reader of a target gets the rest, so that one
// target covers a family of readers and its seeds stay readable: '0' + n.
inline std::size_t Pick(std::string_view& input, std::size_t choices) {
  if (input.empty()) return 0;
  auto choice = static_cast<unsigned char>(input.front()) % choices;
  input.remove_prefix(1);
  return choice;
}

[[noreturn]] inline void Fail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "fuzz check failed at %s:%d: %s\n", file, line, what);
  std::abort();
}

// Whether `text` reads as a JSON object.
inline bool ReadsAsObject(std::string_view text) {
  try {
    return engine::JsonReader::Parse(text).is_object();
  } catch (const engine::JsonError&) {
    return false;
  }
}

// Whether `text` is what a stored record reads as at all: blank, null or an object.
inline bool ReadsAsRecord(std::string_view text) {
  try {
    auto json = engine::JsonReader::Parse(text);
    return json.is_null() || json.is_object();
  } catch (const engine::JsonError&) {
    return false;
  }
}

}  // namespace fuzz

#define FUZZ_CHECK(condition) ((condition) ? void(0) : ::fuzz::Fail(#condition, __FILE__, __LINE__))
