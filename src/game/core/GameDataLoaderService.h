// The data hub: loads and owns the game's content (clue catalogue with the
// selected language's texts, level list, theme pictures) and saved state
// (trackers, progress, global and settings saves, wallet), and the cache of
// loaded pictures. Its flags and events order the start-up of everything
// else; each flag is set before its event is raised, so a late reader reads
// the flag and subscribes otherwise.
#pragma once
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"
#include "game/localization/LanguageCode.h"
#include "game/setup/ClueImagePair.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}
namespace Zelmor::Clockwork {
class Satellite;
}
namespace Zelmor::Clockwork::Timers {
class Supervisor;
}
namespace Quillfox::Clockwork {
class TimerRepository;
}
namespace Quibbel::Analytics {
class IAnalytics;
}
namespace Quibbel::AssetManagement {
class AssetManager;
struct LanguageEntry;
}  // namespace Quibbel::AssetManagement
namespace Quibbel::Core::CancellationTokens {
class SessionCancellationSource;
}
namespace Quibbel::Clues {
class ClueCatalog;
class CluesLoader;
class ClueUsageTracker;
class PickedClueUsageTracker;
}  // namespace Quibbel::Clues
namespace Quibbel::Clues::Prompts {
class PromptsUsageTracker;
}
namespace Quibbel::LevelsData {
struct LevelData;
class LevelDataLoader;
class ProgressTracker;
class ThemeMainImagesParser;
}  // namespace Quibbel::LevelsData
namespace Quibbel::Game::GameData {
class GlobalSave;
}
namespace Quibbel::Storage::Settings {
class SettingsSave;
}
namespace Quibbel::Inventor {
class Inventory;
}

namespace Quibbel::Core {

class GameDataLoaderService : public engine::Injectable, public engine::IInitializable {
 public:
  using Picture = std::shared_ptr<engine::Sprite>;

  GameDataLoaderService();
  ~GameDataLoaderService() override;
  GameDataLoaderService(const GameDataLoaderService&) = delete;
  GameDataLoaderService& operator=(const GameDataLoaderService&) = delete;

  void Construct(AssetManagement::AssetManager& assetManager, Clues::CluesLoader& cluesLoader,
                 LevelsData::LevelDataLoader& levelDataLoader,
                 CancellationTokens::SessionCancellationSource& sessionCancellationSource,
                 Quillfox::Clockwork::TimerRepository& timerRepository,
                 Zelmor::Clockwork::Satellite& satellite, Zelmor::Clockwork::Timers::Supervisor& supervisor,
                 Analytics::IAnalytics& analytics);
  void Inject(engine::Container& container) override;

  // Links the hub's source to the session and starts the start-up flow.
  void Initialize() override;

  // Content and state, created during start-up (null before) and owned for
  // the run. Read by anyone, written by the hub; the screens call the save
  // objects' operations directly.
  std::unique_ptr<Clues::ClueCatalog> ClueCatalog;
  std::unique_ptr<LevelsData::LevelData> LevelData;
  std::unique_ptr<LevelsData::ThemeMainImagesParser> ThemeMainImagesParser;
  std::unique_ptr<Clues::ClueUsageTracker> ClueUsageTracker;
  std::unique_ptr<Clues::PickedClueUsageTracker> PickedClueUsageTracker;
  std::unique_ptr<Clues::Prompts::PromptsUsageTracker> PromptsUsageTracker;
  std::unique_ptr<LevelsData::ProgressTracker> ProgressTracker;
  std::unique_ptr<Game::GameData::GlobalSave> GlobalSave;
  std::unique_ptr<Storage::Settings::SettingsSave> SettingsSave;
  std::unique_ptr<Inventor::Inventory> Inventory;

  bool Initialized = false;
  bool FirstImagesPreloaded = false;
  bool GlobalSaveLoaded = false;
  bool LevelDataLoaded = false;
  bool SelectedLanguageLoaded = false;

  engine::Event<> OnDataLoad;
  engine::Event<> OnImagesPreloaded;
  engine::Event<> OnGlobalSaveLoaded;
  engine::Event<> OnLevelDataLoaded;

  // Loads the clue file of `languageCode` and fills its prompts in as the
  // selected ones. A file that is missing or does not parse is logged and
  // the default language's prompts are selected instead.
  engine::Task<> LoadSelectedLanguageDataAsync(Localization::LanguageCode languageCode);
  [[nodiscard]] static const engine::AssetReference<engine::TextAsset>* FindReference(
      Localization::LanguageCode code, const std::vector<AssetManagement::LanguageEntry>& entries);

  // The first preload, once, with the saved stage's topic and board; start-up
  // ends after it. Also preloads the coming new-theme pictures.
  engine::Task<> PreloadImagesOnLoad(std::string theme, std::vector<Game::ClueImagePair> clueImagePairs);
  // Loads the current and next level's pictures and the coming theme
  // pictures, then lets go of every other topic's.
  engine::Task<> PreloadImages();
  // The picture `recImg` of `topic`, from the cache or loaded into it, with
  // its pixels in memory for the device to take; none (logged) when it
  // cannot be loaded. Never fails.
  engine::Task<Picture> LoadSpriteForAsync(std::string topic, std::string recImg);
  // (topic, picture path) of each coming level's new topic that has a theme
  // picture: the current level and the six after it.
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> GetNewThemeTopicImages() const;
  static engine::Task<> UnloadUnusedAssets();

  // The load address of a content picture name: "Assets/Art/Images/" + the
  // name without a leading "12. " and with backslashes as slashes.
  [[nodiscard]] static std::string PictureKey(const std::string& img);

  // The content record's holder, for those that the hub hands it to.
  [[nodiscard]] AssetManagement::AssetManager* Assets() const { return _assetManager; }

  // What the picture cache holds: topic to picture keys.
  [[nodiscard]] std::map<std::string, std::set<std::string>> CachedPictures() const;

  // How long start-up waits for the level flow to begin preloading the saved
  // stage before it goes on without it, so that the loading screen cannot
  // stay up for ever.
  static constexpr engine::Seconds FirstImagesWaitLimit{20.0};
  // Pictures of the topics left behind that are let go in one frame.
  static constexpr int PicturesLetGoPerFrame = 4;

 private:
  engine::Task<> Init(engine::CancellationToken token);
  engine::Task<> LoadLevelDataAsync(engine::CancellationToken token);
  engine::Task<std::shared_ptr<engine::TextAsset>> LoadText(
      const engine::AssetReference<engine::TextAsset>& reference, engine::CancellationToken token);
  // The cached picture, or one loaded into the cache; with `bytesOnly` a
  // worker lets its pixels go once it has read its size and opacity.
  engine::Task<Picture> Load(std::string topic, std::string recImg, bool bytesOnly = false);
  // Loads a picture into the cache. Unless `keepPixels`, or it was asked
  // for meanwhile, it keeps only its file's bytes, and its pixels are never
  // held on the main thread: the topics of the current and next level are
  // loaded whole, and most of their pictures are never shown.
  engine::Task<> Preload(std::string topic, std::string recImg, bool keepPixels = false);
  void ApplyLevelText(const std::string& text, bool remote);
  // The picture the cache holds for `key` after `picture` came in.
  Picture StoreSprite(const std::string& topic, const std::string& key, Picture picture,
                      engine::AssetHandle<engine::Sprite> handle);

  struct CachedSprite {
    Picture picture;
    engine::AssetHandle<engine::Sprite> handle;
    bool asked = false;  // by LoadSpriteForAsync, to be shown
  };
  std::map<std::string, std::map<std::string, CachedSprite>> _spriteCache;
  std::optional<engine::CancellationSource> _cancellationTokenSource;
  bool _firstPreloadStarted = false;
  engine::Task<> _init;
  std::vector<engine::Task<>> _background;

  AssetManagement::AssetManager* _assetManager = nullptr;
  Clues::CluesLoader* _cluesLoader = nullptr;
  LevelsData::LevelDataLoader* _levelDataLoader = nullptr;
  CancellationTokens::SessionCancellationSource* _sessionCancellationSource = nullptr;
  Quillfox::Clockwork::TimerRepository* _timerRepository = nullptr;
  Zelmor::Clockwork::Satellite* _satellite = nullptr;
  Zelmor::Clockwork::Timers::Supervisor* _supervisor = nullptr;
  Analytics::IAnalytics* _analytics = nullptr;
};

}  // namespace Quibbel::Core
