// The key-value preference store: whole numbers, numbers and texts under
// string keys, kept in "preferences.json" in the persistent data directory.
// A key holds one value; setting it with another type replaces it. Changes
// live in memory until Save, which hands the file to a background writer
// (so it never stalls a frame) and skips the write when nothing changed.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);  // finite values only are kept on disk
  static void SetString(std::string_view key, std::string_view value);

  // The stored value, or `fallback` when the key is absent or holds another type.
  [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view fallback = {});

  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes the store when its bytes differ from what the file last held.
  static void Save();
  // Waits until saved bytes are on disk; for the host's exit and for tests.
  static void Flush();

  // The store is read from the data directory on first use, and read again
  // when the data directory has changed since (the old one is saved first).
  // Without a data directory it lives in memory only. Close saves, waits, and
  // forgets the store, so that the next use reads the file afresh.
  static void Close();
  [[nodiscard]] static std::filesystem::path FilePath();

  static constexpr std::string_view FileName = "preferences.json";
};

}  // namespace engine
