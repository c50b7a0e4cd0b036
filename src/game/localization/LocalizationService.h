// Applies the chosen language: the engine's string tables (interface texts)
// and the clue catalogue's selected prompts. The interface texts of every
// language are read from "Assets/Content/strings/<code>.json" into the
// table `StringTable`; a text is found there by its key ("settings.title").
#pragma once
#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/locale/Localization.h"
#include "engine/task/Task.h"
#include "game/localization/LanguageCode.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quibbel::Core {
class GameDataLoaderService;
}

namespace Quibbel::Localization {

class LocalizationService : public engine::Injectable,
                            public engine::IInitializable,
                            public engine::IDisposable {
 public:
  static constexpr std::string_view StringTable = "Strings";

  void Construct(Core::GameDataLoaderService& gameDataLoaderService);
  void Inject(engine::Container& container) override;

  // Applies the saved language once the hub has read the saves.
  void Initialize() override;
  void Dispose() override;

  // Raised after a language has been applied: once at start-up, then after
  // every switch.
  engine::Event<> OnLocalChanged;
  // The saved language has been applied once.
  bool Inited = false;

  void InitLocale();
  // Switches to `localID`: engine locale, clue texts, then OnLocalChanged,
  // then the choice is saved. The language already selected changes nothing.
  engine::Task<> SetLocale(LanguageCode localID);
  static engine::Task<> UpdateEngineLocale(LanguageCode localID);

  // The language now shown.
  [[nodiscard]] LanguageCode Current() const;

  // Reads every language's interface texts into the engine's tables; a file
  // that is missing or does not parse is logged, and its texts fall back to
  // English.
  static void LoadStringTables();
  // The interface text of `key` in the selected language, "{0}".. replaced.
  template <class... A>
  [[nodiscard]] static std::string Text(std::string_view key, const A&... args) {
    return engine::Localization::Get(StringTable, key, args...);
  }

 private:
  engine::Task<> InitAsync();

  Core::GameDataLoaderService* _gameDataLoaderService = nullptr;
  std::uint64_t _globalSaveLoadedHandler = 0;
  engine::Task<> _init;
  bool _switching = false;
};

}  // namespace Quibbel::Localization
