#include "engine/assets/Assets.h"

#include "engine/app/Engine.h"
#include "engine/io/File.h"

#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

std::mutex g_mutex;
std::filesystem::path g_root;
std::unordered_map<std::type_index, Assets::ErasedLoader> g_loaders;

// The asset folder does not change while the game runs, so each address is
// resolved once: following its symlinks costs a system call per folder on
// the way, and a stage's set-up looks up a hundred pictures. A new root
// forgets them. Guarded by g_mutex.
struct Resolved {
  std::optional<std::filesystem::path> file;
  std::string problem;  // why there is none
};
std::unordered_map<std::string, Resolved> g_resolved;
// Files that a loader maps an address's file to, and whether they are inside the root.
std::unordered_map<std::string, bool> g_mappedInside;

std::filesystem::path DefaultRoot() {
  std::error_code ec;
  auto program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "assets";
  return program.parent_path() / "assets";
}

// Folders after every symlink is followed, by the path that names them:
// the pictures of a topic share one. Guarded by g_mutex.
std::unordered_map<std::string, std::filesystem::path> g_realFolders;

std::filesystem::path RealFolder(const std::filesystem::path& folder, std::error_code& ec) {
  {
    std::lock_guard lock(g_mutex);
    if (auto it = g_realFolders.find(folder.native()); it != g_realFolders.end()) return it->second;
  }
  auto real = std::filesystem::weakly_canonical(folder, ec);
  if (ec) return {};
  std::lock_guard lock(g_mutex);
  g_realFolders.emplace(folder.native(), real);
  return real;
}

// Whether `path` lies in `root` once every symlink is followed. The file's
// own name is looked at; its folders are followed once for a root.
bool Inside(const std::filesystem::path& root, const std::filesystem::path& path) {
  std::error_code ec;
  auto realRoot = RealFolder(root, ec);
  if (ec) return false;
  std::filesystem::path realPath;
  if (path.has_filename() && path.has_parent_path() &&
      !std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
    ec.clear();  // a missing file is no symlink
    realPath = RealFolder(path.parent_path(), ec) / path.filename();
  } else {
    realPath = std::filesystem::weakly_canonical(path, ec);
  }
  if (ec) return false;
  auto r = realRoot.begin(), p = realPath.begin();
  for (; r != realRoot.end(); ++r, ++p) {
    if (r->empty() && std::next(r) == realRoot.end()) break;  // a trailing slash
    if (p == realPath.end() || *p != *r) return false;
  }
  return true;
}

// Decoded assets (a picture is a megabyte) are made on the workers and let
// go on the main thread, level after level. The C library's allocator raises
// its threshold for mapping a block on its own to the largest block freed,
// after which such blocks come from the workers' heaps, which keep what was
// freed for reuse and fragment: the process grew by the pictures of every
// topic it had shown. With a fixed threshold each large block is mapped on
// its own and given back to the system when the asset goes.
// The process runs a score of threads (the workers, the file writer, the
// sound output, the desktop's stand-in services), few of them busy at once,
// and the allocator would give each that allocates a heap of its own, each
// keeping what its thread freed where no other thread can reuse it: the
// process grew by a heap for every thread that came to work in play. A few
// shared heaps are enough for the threads that work at the same time.
void SettleAllocator() {
#ifdef __GLIBC__
  constexpr int LargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, LargeBlock);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // A sanitizer's allocator stands in for the C library's, whose heaps are
  // then left as they are.
  constexpr int Heaps = 4;
  mallopt(M_ARENA_MAX, Heaps);
#endif
#endif
}

void BuiltInLoaders() {
  static std::once_flag once;
  std::call_once(once, [] {
    SettleAllocator();
    Assets::RegisterLoader<TextAsset>([](std::string bytes, const AssetKey& key) {
      auto slash = key.address.find_last_of('/');
      return TextAsset{slash == std::string::npos ? key.address : key.address.substr(slash + 1),
                       std::move(bytes)};
    });
    Assets::RegisterLoader<BinaryAsset>(
        [](std::string bytes, const AssetKey&) { return BinaryAsset{std::move(bytes)}; });
    Assets::RegisterLoader<JsonAsset>(
        [](std::string bytes, const AssetKey&) { return JsonAsset{JsonReader::Parse(bytes)}; });
  });
}

// The assets of the running engine; its frame hook owns it, so it goes with the engine.
struct AssetSystem {
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<detail::AssetEntry>> entries;
  int loading = 0;

  ~AssetSystem() {
    // Waiting callbacks hold handles, which hold their entry: let go of them.
    for (auto& [key, entry] : entries) {
      entry->unloaded = true;
      entry->onDone.clear();
    }
  }

  static std::shared_ptr<AssetSystem> Current() {
    static std::weak_ptr<AssetSystem> s_system;
    static const Engine* s_engine = nullptr;
    Engine& engine = Engine::Current();
    auto system = s_system.lock();
    if (!system || s_engine != &engine) {
      system = std::make_shared<AssetSystem>();
      engine.AddHook(
          FramePhase::Draw, [system] {}, 1000);
      s_system = system;
      s_engine = &engine;
    }
    return system;
  }
  static std::shared_ptr<AssetSystem> Existing() { return Engine::Exists() ? Current() : nullptr; }
};

std::string KeyOf(const std::string& address, const std::string& subObject) {
  return subObject.empty() ? address : address + '\x1f' + subObject;
}

void Fail(detail::AssetEntry& entry, std::string error) {
  entry.status = AssetStatus::Failed;
  entry.error = std::move(error);
  entry.progress = 1.0f;
  entry.Complete();
}

}  // namespace

namespace detail {

void AssetEntry::Complete() {
  auto callbacks = std::move(onDone);
  onDone.clear();
  for (auto& callback : callbacks) callback();
}

void ReleaseHold(AssetHold& hold) {
  if (hold.released || !hold.entry) return;
  hold.released = true;
  auto entry = hold.entry;
  if (--entry->holds > 0 || entry->unloaded) return;
  entry->unloaded = true;
  if (auto system = AssetSystem::Existing()) {
    auto it = system->entries.find({entry->type, KeyOf(entry->address, entry->subObject)});
    if (it != system->entries.end() && it->second == entry) system->entries.erase(it);
  }
  if (entry->status == AssetStatus::Loading) Fail(*entry, "released before it loaded: " + entry->address);
  entry->result.reset();
}

}  // namespace detail

void Assets::SetRoot(const std::filesystem::path& root) {
  std::lock_guard lock(g_mutex);
  g_root = std::filesystem::absolute(root).lexically_normal();
  g_resolved.clear();
  g_mappedInside.clear();
  g_realFolders.clear();
}

std::filesystem::path Assets::Root() {
  std::lock_guard lock(g_mutex);
  if (g_root.empty()) g_root = DefaultRoot();
  return g_root;
}

namespace {

Resolved Resolve(std::string_view address) {
  auto refuse = [&](std::string why) {
    return Resolved{std::nullopt, std::move(why) + ": '" + std::string(address) + "'"};
  };
  std::string_view relative = address;
  if (relative.starts_with("Assets/")) relative.remove_prefix(7);
  if (relative.empty()) return refuse("an empty address");
  for (unsigned char c : relative)
    if (c < 0x20 || c == 0x7f || c == '\\') return refuse("an address with a control character or backslash");
  if (relative.front() == '/') return refuse("an absolute path is not an address");
  for (std::size_t start = 0; start <= relative.size();) {
    auto end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    auto part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..")
      return refuse("an address may not climb or skip folders");
    start = end + 1;
  }
  auto root = Assets::Root();
  auto path = root / std::filesystem::path(relative);
  if (!Inside(root, path)) return refuse("the address leads out of the asset folder");
  return {path, {}};
}

}  // namespace

std::optional<std::filesystem::path> Assets::Locate(std::string_view address, std::string* problem) {
  {
    std::lock_guard lock(g_mutex);
    if (auto it = g_resolved.find(std::string(address)); it != g_resolved.end()) {
      if (!it->second.file && problem) *problem = it->second.problem;
      return it->second.file;
    }
  }
  auto resolved = Resolve(address);
  if (!resolved.file && problem) *problem = resolved.problem;
  auto file = resolved.file;
  std::lock_guard lock(g_mutex);
  g_resolved.emplace(std::string(address), std::move(resolved));
  return file;
}

void Assets::Register(std::type_index type, ErasedLoader loader) {
  std::lock_guard lock(g_mutex);
  g_loaders[type] = std::move(loader);
}

std::shared_ptr<detail::AssetHold> Assets::Acquire(std::type_index type, std::string address,
                                                   std::string subObject) {
  BuiltInLoaders();
  auto system = AssetSystem::Current();
  auto& slot = system->entries[{type, KeyOf(address, subObject)}];
  if (slot) {
    ++slot->holds;
    return std::make_shared<detail::AssetHold>(detail::AssetHold{slot, false});
  }
  auto entry = std::make_shared<detail::AssetEntry>();
  entry->type = type;
  entry->address = std::move(address);
  entry->subObject = std::move(subObject);
  entry->holds = 1;
  slot = entry;
  auto hold = std::make_shared<detail::AssetHold>(detail::AssetHold{entry, false});

  ErasedLoader loader;
  {
    std::lock_guard lock(g_mutex);
    auto it = g_loaders.find(type);
    if (it != g_loaders.end()) loader = it->second;
  }
  if (!loader.decode) {
    Fail(*entry, "no loader is registered for this kind of asset: " + entry->address);
    return hold;
  }
  std::string problem;
  auto file = Locate(entry->address, &problem);
  if (file && loader.locate) {
    file = loader.locate(*file);
    std::optional<bool> known;
    {
      std::lock_guard lock(g_mutex);
      if (auto it = g_mappedInside.find(file->native()); it != g_mappedInside.end()) known = it->second;
    }
    if (!known) {
      known = Inside(Root(), *file);
      std::lock_guard lock(g_mutex);
      g_mappedInside.emplace(file->native(), *known);
    }
    if (!*known) {
      file.reset();
      problem = "the address leads out of the asset folder: '" + entry->address + "'";
    }
  }
  if (!file) {
    Fail(*entry, problem);
    return hold;
  }

  entry->status = AssetStatus::Loading;
  ++system->loading;
  AssetKey key{entry->address, entry->subObject};
  Scheduler* scheduler = &Scheduler::Current();
  std::weak_ptr<detail::AssetEntry> weakEntry = entry;
  std::weak_ptr<AssetSystem> weakSystem = system;
  // The worker touches neither the entry nor the system: it reads and
  // decodes, and the main thread takes the result in the next frame.
  Workers().Submit([file = *file, key, loader, scheduler, weakEntry, weakSystem]() mutable {
    std::shared_ptr<void> decoded;
    std::string error;
    try {
      std::error_code missing;
      if (loader.open) {
        if (std::filesystem::is_regular_file(file, missing))
          decoded = loader.open(file, key);
        else
          error = "no asset at the address '" + key.address + "'";
      } else if (auto bytes = File::ReadIfExists(file)) {
        decoded = loader.decode(std::move(*bytes), key);
      } else {
        error = "no asset at the address '" + key.address + "'";
      }
    } catch (const std::exception& e) {
      error = "cannot load '" + key.address + "': " + e.what();
    }
    scheduler->Post([decoded = std::move(decoded), error = std::move(error), key = std::move(key),
                     finish = std::move(loader.finish), weakEntry, weakSystem]() mutable {
      if (auto live = weakSystem.lock()) --live->loading;
      auto target = weakEntry.lock();
      if (!target || target->unloaded) return;
      if (!error.empty()) {
        Fail(*target, std::move(error));
        return;
      }
      try {
        target->result = finish ? finish(std::move(decoded), key) : std::move(decoded);
      } catch (const std::exception& e) {
        Fail(*target, "cannot load '" + key.address + "': " + e.what());
        return;
      }
      if (!target->result) {
        Fail(*target, "the loader gave nothing for '" + key.address + "'");
        return;
      }
      target->status = AssetStatus::Succeeded;
      target->progress = 1.0f;
      target->Complete();
    });
  });
  return hold;
}

void Assets::Decode(std::type_index type, std::string bytes, std::string name,
                    std::function<void(std::shared_ptr<void>, std::string)> done) {
  BuiltInLoaders();
  ErasedLoader loader;
  {
    std::lock_guard lock(g_mutex);
    auto it = g_loaders.find(type);
    if (it != g_loaders.end()) loader = it->second;
  }
  if (!loader.decode) {
    done(nullptr, "no loader is registered for this kind of asset: " + name);
    return;
  }
  auto system = AssetSystem::Current();
  ++system->loading;
  std::weak_ptr<AssetSystem> weakSystem = system;
  Scheduler* scheduler = &Scheduler::Current();
  Workers().Submit([bytes = std::move(bytes), key = AssetKey{std::move(name), {}}, loader, scheduler,
                    weakSystem, done = std::move(done)]() mutable {
    std::shared_ptr<void> decoded;
    std::string error;
    try {
      decoded = loader.decode(std::move(bytes), key);
    } catch (const std::exception& e) {
      error = "cannot decode '" + key.address + "': " + e.what();
    }
    scheduler->Post([decoded = std::move(decoded), error = std::move(error), key = std::move(key),
                     finish = std::move(loader.finish), weakSystem, done = std::move(done)]() mutable {
      if (auto live = weakSystem.lock()) --live->loading;
      std::shared_ptr<void> asset;
      if (error.empty()) {
        try {
          asset = finish ? finish(std::move(decoded), key) : std::move(decoded);
          if (!asset) error = "the loader gave nothing for '" + key.address + "'";
        } catch (const std::exception& e) {
          error = "cannot decode '" + key.address + "': " + e.what();
        }
      }
      done(std::move(asset), std::move(error));
    });
  });
}

int Assets::InFlight() {
  auto system = AssetSystem::Existing();
  return system ? system->loading : 0;
}

int Assets::HeldCount() {
  auto system = AssetSystem::Existing();
  return system ? static_cast<int>(system->entries.size()) : 0;
}

}  // namespace engine
