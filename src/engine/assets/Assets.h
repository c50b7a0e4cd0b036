// Loading assets by address, off the main thread. An address such as
// "Assets/Art/Images/wildanimals/giraffe.webp" names a file below the asset
// root (a leading "Assets/" stands for the root itself). Addresses never
// leave the root: "..", absolute paths and symlinks out of it are refused.
//
//   auto handle = Assets::Load<TextAsset>(address);
//   auto text = co_await handle.Completion();   // or handle.OnCompleted(...)
//   ...
//   handle.Release();
//
// Each asset type has one loader: a decode step that runs on a worker with
// the file's bytes, and an optional finish step on the main thread (to upload
// a texture, say). Text, binary and JSON assets are built in; other modules
// register theirs. Loads of the same type and address share one asset,
// counted by holds and unloaded when the last is released.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/io/JsonReader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextAsset {
  std::string name;  // the file name without its folder
  std::string text;  // the file's bytes, as they stand
};
struct BinaryAsset {
  std::string bytes;
};
struct JsonAsset {
  Json value;  // read with the JSON reader's default limits
};

// Which asset, for a loader.
struct AssetKey {
  std::string address;
  std::string subObject;
};

class Assets {
 public:
  // The folder that addresses name files in. By default the folder "assets"
  // beside the running program.
  static void SetRoot(const std::filesystem::path& root);
  [[nodiscard]] static std::filesystem::path Root();

  // The file behind `address`, or nothing (with the reason in `problem`)
  // when the address is malformed or leads out of the root.
  [[nodiscard]] static std::optional<std::filesystem::path> Locate(std::string_view address,
                                                                   std::string* problem = nullptr);

  template <class T>
  [[nodiscard]] static AssetHandle<T> Load(std::string address) {
    return AssetHandle<T>(Acquire(typeid(T), std::move(address), {}));
  }
  template <class T>
  [[nodiscard]] static AssetHandle<T> Load(const AssetReference<T>& reference) {
    return AssetHandle<T>(Acquire(typeid(T), reference.address, reference.subObject));
  }

  // Registers how T is loaded. `decode(bytes, key)` runs on a worker and may
  // throw; `finish(decoded, key)` runs on the main thread and gives the asset.
  // `locate`, when given, maps the file that the address names to the one to
  // read (a picture baked under another extension, say). `open`, when given,
  // takes the place of `decode` for an asset loaded from a file: it is
  // handed the file rather than its bytes, so that a large file can be
  // mapped instead of read (a font collection of twenty megabytes, say);
  // `decode` still serves FromBytes.
  template <class T, class Decoded>
  static void RegisterLoader(
      std::function<Decoded(std::string bytes, const AssetKey& key)> decode,
      std::function<std::shared_ptr<T>(Decoded decoded, const AssetKey& key)> finish,
      std::function<std::filesystem::path(const std::filesystem::path&)> locate = {},
      std::function<Decoded(const std::filesystem::path& file, const AssetKey& key)> open = {}) {
    ErasedLoader loader;
    loader.decode = [decode = std::move(decode)](std::string bytes, const AssetKey& key) {
      return std::static_pointer_cast<void>(std::make_shared<Decoded>(decode(std::move(bytes), key)));
    };
    if (open)
      loader.open = [open = std::move(open)](const std::filesystem::path& file, const AssetKey& key) {
        return std::static_pointer_cast<void>(std::make_shared<Decoded>(open(file, key)));
      };
    loader.finish = [finish = std::move(finish)](std::shared_ptr<void> decoded, const AssetKey& key) {
      return std::static_pointer_cast<void>(
          finish(std::move(*std::static_pointer_cast<Decoded>(decoded)), key));
    };
    loader.locate = std::move(locate);
    Register(typeid(T), std::move(loader));
  }
  // A loader whose decode step gives the asset itself.
  template <class T>
  static void RegisterLoader(std::function<T(std::string bytes, const AssetKey& key)> decode) {
    RegisterLoader<T, T>(std::move(decode),
                         [](T decoded, const AssetKey&) { return std::make_shared<T>(std::move(decoded)); });
  }

  // Decodes bytes that did not come from a file (a downloaded icon, say)
  // with T's loader: decoded on a worker, finished on the main thread. The
  // task fails with AssetLoadError. The asset is not shared or counted.
  template <class T>
  [[nodiscard]] static Task<std::shared_ptr<T>> FromBytes(std::string bytes, std::string name) {
    TaskSource<std::shared_ptr<T>> source;
    Decode(typeid(T), std::move(bytes), std::move(name),
           [source](std::shared_ptr<void> asset, std::string error) mutable {
             if (asset)
               source.SetResult(std::static_pointer_cast<T>(std::move(asset)));
             else
               source.SetException(std::make_exception_ptr(AssetLoadError(error)));
           });
    return source.GetTask();
  }

  // Loads started and not yet ended; the driver waits for none before a frame.
  [[nodiscard]] static int InFlight();
  // Assets held (loading or loaded).
  [[nodiscard]] static int HeldCount();

  struct ErasedLoader {
    std::function<std::shared_ptr<void>(std::string, const AssetKey&)> decode;
    std::function<std::shared_ptr<void>(std::shared_ptr<void>, const AssetKey&)> finish;
    std::function<std::filesystem::path(const std::filesystem::path&)> locate;
    std::function<std::shared_ptr<void>(const std::filesystem::path&, const AssetKey&)> open;
  };

 private:
  static std::shared_ptr<detail::AssetHold> Acquire(std::type_index type, std::string address,
                                                    std::string subObject);
  static void Register(std::type_index type, ErasedLoader loader);
  static void Decode(std::type_index type, std::string bytes, std::string name,
                     std::function<void(std::shared_ptr<void>, std::string)> done);
};

}  // namespace engine
