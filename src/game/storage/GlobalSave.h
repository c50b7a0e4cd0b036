// The chosen language and the time of the last interstitial, kept in
// "globalData.json".
#pragma once
#include "game/storage/GlobalEntry.h"
#include "game/storage/SaveFile.h"

namespace Quibbel::Game::GameData {

class GlobalSave {
 public:
  static constexpr const char* FileName = "globalData.json";
  // Language codes run from 0 (English) to this count less one.
  static constexpr int LanguageCount = 10;

  // The data folder must be set.
  GlobalSave();

  GlobalEntry Data;

  // A language code the game does not know reads as English.
  void Load();
  void Save();
  // Defaults saved, then the file removed.
  void ClearAll();

  // Memory only; the caller saves.
  void ChangeLanguage(int languageCode) { Data.SelectedCode = languageCode; }
  void SetLanguageSelected(bool selected) { Data.IsLanguageSelected = selected; }
  void SetAdWatchedTimestamp(std::int64_t unixSeconds) { Data.LastAdWatchedTimestamp = unixSeconds; }

 private:
  Quibbel::Storage::SaveFile _file;
};

}  // namespace Quibbel::Game::GameData
