/*
 * Looks a name up first in a table of added texts, guarded by one mutex, and then among files
 * under Resources.
 */
#include "engine/assets/TextResources.h"

#include "engine/assets/Assets.h"
#include "engine/io/File.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::map<std::string, std::string, std::less<>> g_added;
}  // namespace

std::optional<std::string> TextResources::Load(std::string_view name) {
  {
    // The lock ends before any disk access, so a slow read doesn't hold up Add or Remove.
    std::lock_guard lock(g_mutex);
    if (auto it = g_added.find(name); it != g_added.end()) return it->second;
  }
  // For "a" this tries "a", "a.json", then "a.txt". A read error moves on to the next; a path that
  // can't be located ends the search.
  for (const char* extension : {"", ".json", ".txt"}) {
    auto file = Assets::Locate("Resources/" + std::string(name) + extension);
    if (!file) return std::nullopt;
    try {
      if (auto text = File::ReadIfExists(*file)) return text;
    } catch (const FileError&) {
    }
  }
  return std::nullopt;
}

void TextResources::Add(std::string_view name, std::string text) {
  std::lock_guard lock(g_mutex);
  g_added.insert_or_assign(std::string(name), std::move(text));
}

void TextResources::Remove(std::string_view name) {
  std::lock_guard lock(g_mutex);
  if (auto it = g_added.find(name); it != g_added.end()) g_added.erase(it);
}

}  // namespace engine
