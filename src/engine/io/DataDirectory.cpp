/*
 * Keeps one process-wide path behind a mutex and builds file paths below it. Set must succeed
 * before Path or File can give a result.
 */
#include "engine/io/DataDirectory.h"

#include "engine/io/File.h"

#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
std::filesystem::path g_path;
}  // namespace

void DataDirectory::Set(const std::filesystem::path& path) {
  std::error_code ec;
  // Made absolute so that a later change of working directory doesn't move the data.
  auto absolute = std::filesystem::absolute(path, ec);
  if (ec) throw FileError("cannot use '" + path.string() + "' as the data directory: " + ec.message());
  std::filesystem::create_directories(absolute, ec);
  if (ec) throw FileError("cannot create the data directory '" + absolute.string() + "': " + ec.message());
  // Stored last, so a Set that throws leaves the earlier directory in place.
  std::lock_guard lock(g_mutex);
  g_path = absolute.lexically_normal();
}

bool DataDirectory::IsSet() {
  std::lock_guard lock(g_mutex);
  return !g_path.empty();
}

std::filesystem::path DataDirectory::Path() {
  std::lock_guard lock(g_mutex);
  if (g_path.empty()) throw FileError("the persistent data directory has not been set");
  return g_path;
}

std::filesystem::path DataDirectory::File(std::string_view name) {
  std::filesystem::path relative(name);
  // "saves/a.json" passes; an empty name, "/etc/x" and "saves/../a" are refused, the last even
  // though it would still end up inside.
  bool inside = !name.empty() && relative.is_relative() && !relative.has_root_name();
  for (const auto& part : relative)
    if (part == "..") inside = false;
  if (!inside) throw FileError("'" + std::string(name) + "' is not a name inside the data directory");
  return Path() / relative;
}

void DataDirectory::Reset() {
  std::lock_guard lock(g_mutex);
  g_path.clear();
}

}  // namespace engine
