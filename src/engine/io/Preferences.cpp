/*
 * Keeps typed key-value settings in memory and saves them as one JSON file in the data directory.
 * The public calls that touch values lock g_mutex and go through Current, which loads the file on
 * first use and switches stores when the directory changes. Setting or deleting changes memory
 * alone; Save turns the store into text and queues it on the shared FileWriter if it differs from
 * what the file is believed to hold.
 */
#include "engine/io/Preferences.h"

#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/JsonReader.h"

#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
  std::filesystem::path path;
  std::map<std::string, Value, std::less<>> values;
  std::optional<std::string> onDisk;  // the bytes the file holds, as far as we know
  // Set even when the file is missing or unreadable, so that it is not read again on the next
  // call.
  bool loaded = false;
};

// Guards g_store. The failure handler in SaveLocked takes it on the writer's thread, so never wait
// for the writer while holding it.
std::mutex g_mutex;
Store g_store;

// Values are grouped by type because a bare JSON number 1 would not tell an int from a float. The
// map is sorted, so equal contents give equal bytes, which SaveLocked's comparison needs.
std::string Serialise(const Store& store) {
  Json ints = Json::object(), floats = Json::object(), strings = Json::object();
  for (const auto& [key, value] : store.values) {
    if (auto* i = std::get_if<int>(&value)) ints[key] = *i;
    if (auto* f = std::get_if<float>(&value))
      if (std::isfinite(*f)) floats[key] = JsonWriter::ToJson(*f);
    if (auto* s = std::get_if<std::string>(&value)) strings[key] = *s;
  }
  Json root = Json::object();
  root["ints"] = std::move(ints);
  root["floats"] = std::move(floats);
  root["strings"] = std::move(strings);
  return JsonWriter::Dump(root, 2);
}

// The values stay raw Json here so that Load can convert them one at a time. A section that is not
// an object still fails the whole read.
struct Sections {
  std::map<std::string, Json> ints, floats, strings;
  static constexpr auto JsonFields() {
    return std::tuple{JsonField("ints", &Sections::ints), JsonField("floats", &Sections::floats),
                      JsonField("strings", &Sections::strings)};
  }
};

void Load(Store& store, const std::filesystem::path& path) {
  store = Store{};
  store.path = path;
  store.loaded = true;
  if (path.empty()) return;
  std::optional<std::string> text;
  try {
    text = File::ReadIfExists(path);
    if (!text) return;
    store.onDisk = text;
    auto sections = JsonReader::Read<Sections>(*text);
    // One value of the wrong kind costs that value, not the whole store.
    auto take = [&](const std::map<std::string, Json>& section, auto kind) {
      using T = decltype(kind);
      for (const auto& [key, json] : section) {
        try {
          T value{};
          JsonReader::FromJson(json, value);
          // FromJson leaves `value` untouched for null, which would otherwise be stored as 0 or an
          // empty string.
          if (!json.is_null()) store.values[key] = std::move(value);
        } catch (const JsonError& error) {
          Log::Warning("Preference '{}' dropped: {}", key, error.what());
        }
      }
    };
    take(sections.ints, int{});
    take(sections.floats, float{});
    take(sections.strings, std::string{});
  } catch (const std::exception& error) {
    Log::Warning("Preferences could not be read, starting empty: {}", error.what());
    store.values.clear();
  }
}

// The caller must hold g_mutex.
void SaveLocked(Store& store) {
  if (store.path.empty()) return;  // no data directory: memory only
  auto bytes = Serialise(store);
  if (store.onDisk == bytes) return;
  // Set when the write is queued, not when it finishes, so a second Save with the same values
  // queues nothing.
  store.onDisk = bytes;
  // A failed write must not be mistaken for the file's content later.
  FileWriter::Shared().Write(store.path, std::move(bytes), [path = store.path](const std::string& error) {
    Log::Error("Saving failed: {}", error);
    std::lock_guard lock(g_mutex);
    // By now the store may belong to another directory, whose onDisk this failure says nothing
    // about.
    if (g_store.path == path) g_store.onDisk.reset();
  });
}

// The store for the current data directory, read on first use.
Store& Current() {
  auto path = DataDirectory::IsSet() ? DataDirectory::File(Preferences::FileName) : std::filesystem::path();
  // Changes not yet saved go to the old directory's file before Load replaces the store.
  if (g_store.loaded && g_store.path != path) SaveLocked(g_store);
  if (!g_store.loaded || g_store.path != path) Load(g_store, path);
  return g_store;
}

template <class T>
std::optional<T> Get(std::string_view key) {
  std::lock_guard lock(g_mutex);
  auto& store = Current();
  auto it = store.values.find(key);
  if (it == store.values.end()) return std::nullopt;
  // Types are not converted: after SetInt("volume", 1), GetFloat("volume", 0.5f) returns 0.5.
  if (auto* value = std::get_if<T>(&it->second)) return *value;
  return std::nullopt;
}

void Set(std::string_view key, Value value) {
  std::lock_guard lock(g_mutex);
  auto& store = Current();
  auto it = store.values.find(key);
  if (it == store.values.end())
    store.values.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

}  // namespace

void Preferences::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

int Preferences::GetInt(std::string_view key, int fallback) {
  return Get<int>(key).value_or(fallback);
}
float Preferences::GetFloat(std::string_view key, float fallback) {
  return Get<float>(key).value_or(fallback);
}
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  auto value = Get<std::string>(key);
  return value ? *value : std::string(fallback);
}

// True for a value of any type, so a getter of another type can still return its fallback.
bool Preferences::HasKey(std::string_view key) {
  std::lock_guard lock(g_mutex);
  auto& store = Current();
  return store.values.find(key) != store.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
  std::lock_guard lock(g_mutex);
  auto& store = Current();
  if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
}

void Preferences::DeleteAll() {
  std::lock_guard lock(g_mutex);
  Current().values.clear();
}

// Returns once the write is queued; call Flush to wait for the disk.
void Preferences::Save() {
  std::lock_guard lock(g_mutex);
  SaveLocked(Current());
}

void Preferences::Flush() {
  FileWriter::Shared().Flush();
}

void Preferences::Close() {
  {
    std::lock_guard lock(g_mutex);
    // Uses g_store directly, as Current would read the file just to close it.
    if (g_store.loaded) SaveLocked(g_store);
  }
  // The lock is released first: a failing write's handler needs g_mutex, and waiting with it held
  // would deadlock.
  Flush();
  std::lock_guard lock(g_mutex);
  g_store = Store{};
}

std::filesystem::path Preferences::FilePath() {
  return DataDirectory::File(FileName);
}

}  // namespace engine
