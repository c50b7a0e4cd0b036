#include "game/core/GameDataLoaderService.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLoader.h"
#include "engine/task/Background.h"
#include "engine/task/Scheduler.h"
#include "engine/text/Unicode.h"
#include "game/content/ClueCatalog.h"
#include "game/content/CluesLoader.h"
#include "game/content/LevelData.h"
#include "game/content/LevelDataLoader.h"
#include "game/content/ThemeMainImagesParser.h"
#include "game/core/AssetManager.h"
#include "game/core/SessionCancellationSource.h"
#include "game/publishing/IAnalytics.h"
#include "game/publishing/VantikConfig.h"
#include "game/setup/GameSetupHandler.h"
#include "game/setup/LevelStageService.h"
#include "game/storage/ClueUsageTracker.h"
#include "game/storage/GlobalSave.h"
#include "game/storage/PickedClueUsageTracker.h"
#include "game/storage/ProgressTracker.h"
#include "game/storage/PromptsUsageTracker.h"
#include "game/storage/SettingsSave.h"
#include "game/wallet/Inventory.h"
#include "runtime/clockwork/Satellite.h"
#include "runtime/clockwork/TimerRepository.h"
#include "sdk/Vantik.h"

#include <algorithm>
#include <regex>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Quibbel::Core {
namespace {

// Topic keys are lower-cased as the content readers do it, whatever the script.
std::string Lower(const std::string& text) {
  return engine::unicode::ToLowerUtf8(text);
}

// Ends the wait with OperationCanceled when `token` is cancelled first.
engine::Task<> WithToken(engine::Task<> task, engine::CancellationToken token) {
  co_await engine::WaitUntil([&task] { return task.IsCompleted(); }, token);
  co_await task;
}

// Broken built-in content leaves nothing to play: one clear message, and the game ends.
void ReportBrokenContent(const std::string& file, const std::string& why) {
  engine::Log::Error("The game's content is broken: {}: {}", file, why);
  if (engine::Engine::Exists()) engine::Engine::Current().Quit(1);
}

}  // namespace

GameDataLoaderService::GameDataLoaderService() {
  engine::SpriteLoader::Register();
}
GameDataLoaderService::~GameDataLoaderService() {
  if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
  for (auto& [topic, pictures] : _spriteCache)
    for (auto& [key, cached] : pictures) cached.handle.Release();
}

void GameDataLoaderService::Construct(
    AssetManagement::AssetManager& assetManager, Clues::CluesLoader& cluesLoader,
    LevelsData::LevelDataLoader& levelDataLoader,
    CancellationTokens::SessionCancellationSource& sessionCancellationSource,
    Quillfox::Clockwork::TimerRepository& timerRepository, Zelmor::Clockwork::Satellite& satellite,
    Zelmor::Clockwork::Timers::Supervisor& supervisor, Analytics::IAnalytics& analytics) {
  _assetManager = &assetManager;
  _cluesLoader = &cluesLoader;
  _levelDataLoader = &levelDataLoader;
  _sessionCancellationSource = &sessionCancellationSource;
  _timerRepository = &timerRepository;
  _satellite = &satellite;
  _supervisor = &supervisor;
  _analytics = &analytics;
}

void GameDataLoaderService::Inject(engine::Container& container) {
  container.Call(this, &GameDataLoaderService::Construct);
}

void GameDataLoaderService::Initialize() {
  _cancellationTokenSource = engine::CancellationSource::CreateLinked({_sessionCancellationSource->Token()});
  _init = Init(_cancellationTokenSource->Token());
}

engine::Task<std::shared_ptr<engine::TextAsset>> GameDataLoaderService::LoadText(
    const engine::AssetReference<engine::TextAsset>& reference, engine::CancellationToken token) {
  if (!reference.IsValid()) throw engine::AssetLoadError("no file is named");
  // Read once and let go: the texts are parsed into records and never read again. A
  // load cut short by the application's exit ends quietly.
  auto handle = engine::Assets::Load(reference);
  std::shared_ptr<engine::TextAsset> text;
  try {
    text = co_await handle.Completion(token);
  } catch (...) {
    handle.Release();
    throw;
  }
  handle.Release();
  co_return text;
}

engine::Task<> GameDataLoaderService::Init(engine::CancellationToken token) {
  const auto& data = _assetManager->Data;

  if (data.Clues.empty()) {
    ReportBrokenContent(std::string("the language list"), std::string("no clue file is named"));
    co_return;
  }
  const auto& defaultClues = data.Clues.front().ClueReference;
  try {
    auto text = co_await LoadText(defaultClues, token);
    ClueCatalog = std::make_unique<Clues::ClueCatalog>(_cluesLoader->Load(text->text));
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    ReportBrokenContent(defaultClues.Text(), e.what());
    co_return;
  }

  ThemeMainImagesParser = std::make_unique<LevelsData::ThemeMainImagesParser>();
  try {
    auto themes = co_await LoadText(data.ThemeImages, token);
    ThemeMainImagesParser->Load(themes->text);
  } catch (const engine::OperationCanceled&) {
    throw;
  } catch (const std::exception& e) {
    ReportBrokenContent(data.ThemeImages.Text(), e.what());
    co_return;
  }

  ClueUsageTracker = std::make_unique<Clues::ClueUsageTracker>();
  ClueUsageTracker->Load();
  PickedClueUsageTracker = std::make_unique<Clues::PickedClueUsageTracker>();
  PickedClueUsageTracker->Load();
  PromptsUsageTracker = std::make_unique<Clues::Prompts::PromptsUsageTracker>();
  PromptsUsageTracker->Load();
  ProgressTracker = std::make_unique<LevelsData::ProgressTracker>();
  ProgressTracker->Load();
  GlobalSave = std::make_unique<Game::GameData::GlobalSave>();
  GlobalSave->Load();
  SettingsSave = std::make_unique<Storage::Settings::SettingsSave>();
  SettingsSave->Load();
  // A damaged save can name a language the game lacks: English then.
  if (!Localization::IsLanguageCode(GlobalSave->Data.SelectedCode)) {
    engine::Log::Warning("[GlobalSave] Unknown language {}; English is used", GlobalSave->Data.SelectedCode);
    GlobalSave->Data.SelectedCode = static_cast<int>(Localization::LanguageCode::EN);
  }

  GlobalSaveLoaded = true;
  OnGlobalSaveLoaded.Raise();

  Inventory = std::make_unique<Inventor::Inventory>(*_timerRepository, *_satellite, *_supervisor);
  Inventory->Load();
  Inventory->Generate();

  std::vector<engine::Task<>> loads;
  loads.push_back(LoadSelectedLanguageDataAsync(Localization::ToLanguageCode(GlobalSave->Data.SelectedCode)));
  loads.push_back(LoadLevelDataAsync(token));
  co_await engine::WhenAll(std::move(loads));
  if (!LevelDataLoaded) co_return;  // the built-in list is broken; the game is ending

  // The saved stage is composed by the level flow, which then preloads its
  // pictures; should that never come, start-up goes on without them.
  const auto waitStart = engine::Engine::Current().time.unscaledTime;
  co_await engine::WaitUntil(
      [this, waitStart] {
        // A preload once begun always ends: its pictures are waited for.
        return FirstImagesPreloaded ||
               (!_firstPreloadStarted &&
                engine::Engine::Current().time.unscaledTime - waitStart >= FirstImagesWaitLimit);
      },
      token);
  if (!FirstImagesPreloaded) {
    engine::Log::Warning("[GameDataLoaderService] The saved stage was not preloaded; starting without it");
    co_await PreloadImagesOnLoad(std::string(), std::vector<Game::ClueImagePair>());
  }

  Initialized = true;
  OnDataLoad.Raise();
  _analytics->Send(Analytics::AnalyticsEventContexts::GameStartedAnalyticsEventContext{});
  _background.push_back(PreloadImages());
}

engine::Task<> GameDataLoaderService::LoadSelectedLanguageDataAsync(Localization::LanguageCode languageCode) {
  const auto token =
      _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken{};
  const auto& entries = _assetManager->Data.Clues;
  const auto* reference = FindReference(languageCode, entries);
  bool applied = false;
  if (reference) {
    try {
      auto text = co_await LoadText(*reference, token);
      _cluesLoader->FillSelected(*ClueCatalog, text->text);
      applied = true;
    } catch (const engine::OperationCanceled&) {
      throw;
    } catch (const std::exception& e) {
      engine::Log::Error("Failed to load {}", reference->Text());
      engine::Log::Message("{}", e.what());  // why, for whoever reads the log
    }
  } else {
    engine::Log::Error("No clue file for language {}", static_cast<int>(languageCode));
  }
  if (!applied && !entries.empty()) {
    // The default language's texts stand in, so that no clue is left without one.
    auto text = co_await LoadText(entries.front().ClueReference, token);
    _cluesLoader->FillSelected(*ClueCatalog, text->text);
  }
  SelectedLanguageLoaded = true;
}

const engine::AssetReference<engine::TextAsset>* GameDataLoaderService::FindReference(
    Localization::LanguageCode code, const std::vector<AssetManagement::LanguageEntry>& entries) {
  for (const auto& entry : entries)
    if (entry.Code == code) return entry.ClueReference.IsValid() ? &entry.ClueReference : nullptr;
  return nullptr;
}

engine::Task<> GameDataLoaderService::LoadLevelDataAsync(engine::CancellationToken token) {
  // The SDK always ends its start-up in `initialized`, whatever fails on the
  // way (consent, the backend, the network), so this wait has an end; a
  // player who reads the consent text for minutes still gets the remote list.
  co_await engine::WaitUntil([] { return VantikSpace::Vantik::initialized(); }, token);

  const std::string remote = VantikSpace::Vantik::initialized() ? VantikConfig::remoteConfig.LevelData : "";
  if (!remote.empty()) {
    // A remote list is cached by the SDK: a bad one would break every later
    // start, so it is checked and the built-in list taken instead.
    try {
      ApplyLevelText(remote, true);
    } catch (const std::exception& e) {
      engine::Log::Error("[GameDataLoaderService] The remote level list is not used: {}", e.what());
    }
  }
  if (!LevelData) {
    const auto& reference = _assetManager->Data.LevelData;
    try {
      auto text = co_await LoadText(reference, token);
      ApplyLevelText(text->text, false);
    } catch (const engine::OperationCanceled&) {
      throw;
    } catch (const std::exception& e) {
      ReportBrokenContent(reference.Text(), std::string("failed to load level JSON: ") + e.what());
      co_return;
    }
  }

  // A save from a longer list, or damaged, can point past it: the nearest
  // level is played, without writing that into the file.
  ProgressTracker->Fit(
      static_cast<int>(LevelData->Levels.size()),
      [](int level) { return Game::LevelStageService{}.GetStageCount(level); },
      VantikConfig::remoteConfig.LiveAmount);

  LevelDataLoaded = true;
  OnLevelDataLoaded.Raise();
}

void GameDataLoaderService::ApplyLevelText(const std::string& text, bool remote) {
  auto parsed = std::make_unique<LevelsData::LevelData>(_levelDataLoader->Load(text));
  const Game::LevelStageService stages;
  auto cluesAsked = [&stages](int level) {
    return Game::GameSetupHandler::CluesAsked(level, stages.GetStageCount(level));
  };
  if (auto unfit = LevelsData::LevelDataLoader::Check(*parsed, *ClueCatalog, cluesAsked))
    throw std::runtime_error(*unfit);
  (void)remote;
  LevelData = std::move(parsed);
}

std::vector<std::pair<std::string, std::string>> GameDataLoaderService::GetNewThemeTopicImages() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!LevelData || !ProgressTracker || !ThemeMainImagesParser) return out;
  const int n = static_cast<int>(LevelData->Levels.size());
  const int first = std::max(0, ProgressTracker->Data.LevelIndex);
  for (int i = first; i < n && i < first + 7; ++i) {
    const auto& topic = LevelData->Levels[static_cast<std::size_t>(i)].NewTopic;
    if (topic.empty()) continue;
    if (auto path = ThemeMainImagesParser->TryGetPath(topic)) out.emplace_back(topic, *path);
  }
  return out;
}

std::string GameDataLoaderService::PictureKey(const std::string& img) {
  static const std::regex leadingNumber(R"(^\d+\.\s*)");
  std::string name = std::regex_replace(img, leadingNumber, "", std::regex_constants::format_first_only);
  std::replace(name.begin(), name.end(), '\\', '/');
  return "Assets/Art/Images/" + name;
}

engine::Task<GameDataLoaderService::Picture> GameDataLoaderService::LoadSpriteForAsync(std::string topic,
                                                                                       std::string recImg) {
  auto picture = co_await Load(topic, recImg);
  if (!picture) co_return picture;
  if (auto t = _spriteCache.find(topic); t != _spriteCache.end())
    if (auto p = t->second.find(PictureKey(recImg)); p != t->second.end()) p->second.asked = true;
  co_await engine::SpriteLoader::Restore(picture->texture());
  co_return picture;
}

engine::Task<GameDataLoaderService::Picture> GameDataLoaderService::Load(std::string topic,
                                                                         std::string recImg, bool bytesOnly) {
  const std::string key = PictureKey(recImg);
  if (auto t = _spriteCache.find(topic); t != _spriteCache.end())
    if (auto p = t->second.find(key); p != t->second.end()) co_return p->second.picture;
  const auto token =
      _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken{};
  auto handle =
      bytesOnly
          ? engine::Assets::Load(engine::AssetReference<engine::Sprite>{key, engine::SpriteLoader::BytesOnly})
          : engine::Assets::Load<engine::Sprite>(key);
  try {
    auto picture = co_await handle.Completion(token);
    co_return StoreSprite(topic, key, std::move(picture), std::move(handle));
  } catch (const std::exception& e) {
    engine::Log::Error("Failed to load sprite at '{}': {}", key, e.what());
    handle.Release();
    co_return nullptr;
  }
}

GameDataLoaderService::Picture GameDataLoaderService::StoreSprite(
    const std::string& topic, const std::string& key, Picture picture,
    engine::AssetHandle<engine::Sprite> handle) {
  auto& pictures = _spriteCache[topic];
  // A preload and a load to show can cross (they are different assets): one
  // copy stays, the one that holds its pixels if either does.
  if (auto old = pictures.find(key); old != pictures.end()) {
    const auto& kept = old->second.picture;
    if (!picture || (kept && (kept->texture()->decoded() || !picture->texture()->decoded()))) {
      handle.Release();
      return kept;
    }
    old->second.handle.Release();
  }
  pictures[key] = CachedSprite{picture, std::move(handle)};
  return picture;
}

engine::Task<> GameDataLoaderService::Preload(std::string topic, std::string recImg, bool keepPixels) {
  auto picture = co_await Load(topic, recImg, !keepPixels);
  if (!picture || keepPixels) co_return;
  auto t = _spriteCache.find(topic);
  if (t == _spriteCache.end()) co_return;
  if (auto p = t->second.find(PictureKey(recImg)); p != t->second.end() && !p->second.asked)
    picture->texture()->ReleasePixels();
}

engine::Task<> GameDataLoaderService::PreloadImagesOnLoad(std::string theme,
                                                          std::vector<Game::ClueImagePair> clueImagePairs) {
  _firstPreloadStarted = true;
  const std::string topic = Lower(theme);
  std::vector<engine::Task<>> loads;
  auto start = [this, &loads](std::string topicKey, std::string picture, bool keepPixels) {
    loads.push_back(Preload(std::move(topicKey), std::move(picture), keepPixels));
  };
  // The saved stage's board is the first to be shown.
  for (const auto& pair : clueImagePairs) start(topic, pair.ImgPath, true);
  for (const auto& [t, path] : GetNewThemeTopicImages()) start(Lower(t), path, false);
  co_await engine::WhenAll(std::move(loads));
  OnImagesPreloaded.Raise();
  FirstImagesPreloaded = true;
}

engine::Task<> GameDataLoaderService::PreloadImages() {
  std::erase_if(_background, [](const engine::Task<>& task) { return task.IsCompleted(); });
  if (!LevelData || !ProgressTracker || !ClueCatalog) co_return;
  // What the last level showed stays as its file's bytes: the device holds
  // whatever is still on screen.
  for (auto& [topic, pictures] : _spriteCache)
    for (auto& [key, entry] : pictures) {
      if (entry.picture) entry.picture->texture()->ReleasePixels();
      entry.asked = false;
    }
  const auto token =
      _cancellationTokenSource ? _cancellationTokenSource->Token() : engine::CancellationToken{};
  const int i = ProgressTracker->Data.LevelIndex;
  const int n = static_cast<int>(LevelData->Levels.size());
  std::vector<std::string> levelTopics;
  for (int at = i; at <= i + 1; ++at)
    if (at >= 0 && at < n)
      for (const auto& [topic, selection] : LevelData->Levels[static_cast<std::size_t>(at)].Topics) {
        std::string t = Lower(topic);
        if (std::find(levelTopics.begin(), levelTopics.end(), t) == levelTopics.end())
          levelTopics.push_back(t);
      }
  auto themeImages = GetNewThemeTopicImages();
  for (auto& [t, path] : themeImages) t = Lower(t);

  std::vector<engine::Task<>> loads;
  auto start = [this, &loads](std::string topicKey, std::string picture) {
    loads.push_back(Preload(std::move(topicKey), std::move(picture)));
  };
  for (const auto& topic : levelTopics) {
    const auto* records = std::as_const(*ClueCatalog).TryGetTopic(topic);
    if (!records) continue;
    for (const auto& record : *records) start(topic, record.img);
  }
  for (const auto& [t, path] : themeImages)
    if (std::find(levelTopics.begin(), levelTopics.end(), t) == levelTopics.end()) start(t, path);
  try {
    co_await WithToken(engine::WhenAll(std::move(loads)), token);
  } catch (const engine::OperationCanceled&) {
    engine::Log::Warning("PreloadImagesAsync was canceled.");
    co_return;
  }
  for (int frame = 0; frame < 3; ++frame) co_await engine::NextFrame(token);

  std::vector<CachedSprite> leaving;
  for (auto t = _spriteCache.begin(); t != _spriteCache.end();) {
    const auto& topic = t->first;
    const bool kept =
        std::find(levelTopics.begin(), levelTopics.end(), topic) != levelTopics.end() ||
        std::any_of(themeImages.begin(), themeImages.end(), [&](const auto& e) { return e.first == topic; });
    if (kept) {
      ++t;
      continue;
    }
    for (auto& [key, entry] : t->second) leaving.push_back(std::move(entry));
    t = _spriteCache.erase(t);
  }
  // Each picture let go gives its memory back to the system, which takes a
  // little of the main thread's time: a few a frame, so that leaving whole
  // topics behind never makes a long frame.
  try {
    while (!leaving.empty()) {
      for (int released = 0; released < PicturesLetGoPerFrame && !leaving.empty(); ++released) {
        leaving.back().handle.Release();
        leaving.pop_back();
      }
      if (!leaving.empty()) co_await engine::NextFrame(token);
    }
  } catch (...) {
    for (auto& entry : leaving) entry.handle.Release();
    throw;
  }
  _background.push_back(UnloadUnusedAssets());
}

engine::Task<> GameDataLoaderService::UnloadUnusedAssets() {
  // Released pictures are unloaded with their last hold, and C++ has no
  // collector to run: one frame lets the released textures go.
  co_await engine::NextFrame();
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  // What a level's pictures, stages and screens freed stays with the C
  // library's heaps, scattered among live blocks, and the process would
  // grow level after level: once the topics left behind are gone, a worker
  // hands the free pages back (it takes the heaps' locks in turn, so the
  // main thread never waits long for it). A sanitizer's allocator stands in
  // for the C library's, whose heaps then hold nothing to hand back, and
  // whose set-up, done first by a worker, would count that thread wrongly.
  engine::Workers().Submit([] { malloc_trim(0); });
#endif
}

std::map<std::string, std::set<std::string>> GameDataLoaderService::CachedPictures() const {
  std::map<std::string, std::set<std::string>> out;
  for (const auto& [topic, pictures] : _spriteCache)
    for (const auto& [key, entry] : pictures) out[topic].insert(key);
  return out;
}

}  // namespace Quibbel::Core
