/*
 * Brings the saved language into force at start-up and switches it on request. The hub's save
 * event, or Initialize itself when the saves are already in, leads to InitLocale, which starts
 * InitAsync; that waits for the engine's localization and for the fonts, selects the locale and
 * raises OnLocalChanged. SetLocale takes the same last steps for a new choice and also loads the
 * clue data. The selected language is not held here: Current reads it from the global save each
 * time. LoadStringTables stands apart and uses no instance state.
 */
#include "game/localization/LocalizationService.h"

#include "engine/app/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/JsonReader.h"
#include "engine/task/Scheduler.h"
#include "game/core/AssetManager.h"
#include "game/core/GameDataLoaderService.h"
#include "game/storage/GlobalSave.h"

#include <map>

namespace Quibbel::Localization {

void LocalizationService::Construct(Core::GameDataLoaderService& gameDataLoaderService) {
  _gameDataLoaderService = &gameDataLoaderService;
}

void LocalizationService::Inject(engine::Container& container) {
  container.Call(this, &LocalizationService::Construct);
}

void LocalizationService::Initialize() {
  _globalSaveLoadedHandler = _gameDataLoaderService->OnGlobalSaveLoaded.Add([this] { InitLocale(); });
  // The saves are read a frame after the hub starts at the earliest; should
  // they be in already, the locale is applied now all the same.
  if (_gameDataLoaderService->GlobalSaveLoaded) InitLocale();
}

void LocalizationService::Dispose() {
  // Zero means no subscription, so a Dispose without Initialize, or a second one, removes nothing.
  if (_globalSaveLoadedHandler) _gameDataLoaderService->OnGlobalSaveLoaded.Remove(_globalSaveLoadedHandler);
  _globalSaveLoadedHandler = 0;
}

void LocalizationService::InitLocale() {
  if (_init.Valid()) return;  // once
  _init = InitAsync();
}

engine::Task<> LocalizationService::InitAsync() {
  co_await engine::Localization::Initialization();
  // The language is applied with its fonts, or without them should they not come.
  if (auto* assets = _gameDataLoaderService->Assets()) {
    // Unscaled time keeps the limit independent of the game's time scale. With a start at 3
    // seconds, the wait ends at the first check that finds the fonts loaded or the clock at 13 or
    // later.
    const auto start = engine::Engine::Current().time.unscaledTime;
    co_await engine::WaitUntil([assets, start] {
      return assets->FontsLoaded ||
             engine::Engine::Current().time.unscaledTime - start >= engine::Seconds{10.0};
    });
  }
  co_await UpdateEngineLocale(Current());
  // Set before the event, so a listener that checks Inited while handling it sees true, and a
  // FontChanger that starts later knows to update itself without waiting for the event.
  Inited = true;
  OnLocalChanged.Raise();
}

LanguageCode LocalizationService::Current() const {
  if (!_gameDataLoaderService || !_gameDataLoaderService->GlobalSave) return LanguageCode::EN;
  return ToLanguageCode(_gameDataLoaderService->GlobalSave->Data.SelectedCode);
}

engine::Task<> LocalizationService::SetLocale(LanguageCode localID) {
  if (!IsLanguageCode(static_cast<int>(localID))) {
    engine::Log::Warning("[LocalizationService] Unknown language {}", static_cast<int>(localID));
    co_return;
  }
  if (!_gameDataLoaderService->GlobalSave) {
    engine::Log::Warning("[LocalizationService] The saves are not loaded yet; the language stays");
    co_return;
  }
  auto& save = *_gameDataLoaderService->GlobalSave;
  // Current reads the save, so this comparison has to come before ChangeLanguage.
  if (localID == Current()) co_return;
  save.ChangeLanguage(static_cast<int>(localID));
  co_await UpdateEngineLocale(localID);
  co_await _gameDataLoaderService->LoadSelectedLanguageDataAsync(localID);
  OnLocalChanged.Raise();
  save.Save();
}

engine::Task<> LocalizationService::UpdateEngineLocale(LanguageCode localID) {
  co_await engine::Localization::Initialization();
  // An out-of-range code selects English here as well: 12 becomes 0.
  engine::Localization::SelectLocale(static_cast<int>(ToLanguageCode(static_cast<int>(localID))));
}

void LocalizationService::LoadStringTables() {
  const auto& locales = engine::Localization::AvailableLocales();
  for (auto code : AllLanguages) {
    const std::string address = "Assets/Content/strings/" + std::string(FileCode(code)) + ".json";
    std::string problem;
    auto file = engine::Assets::Locate(address, &problem);
    if (!file || !engine::File::Exists(*file)) {
      // A language still being translated: its texts fall back to English.
      engine::Log::Message("[LocalizationService] No interface texts at {}; English stands in", address);
      continue;
    }
    try {
      const auto json = engine::JsonReader::Parse(engine::File::ReadAll(*file));
      std::map<std::string, std::string> entries;
      engine::JsonReader::FromJson(json, entries);
      // The enum value picks the locale, so BR, with value 6, fills the seventh entry's table from
      // br.json. An exception from here is caught below like a parse error, and the loop goes on
      // to the next language.
      engine::Localization::SetTable(locales.at(static_cast<std::size_t>(code)).code, StringTable,
                                     std::move(entries));
    } catch (const std::exception& e) {
      engine::Log::Error("[LocalizationService] {} is not a text table: {}", address, e.what());
    }
  }
}

}  // namespace Quibbel::Localization
