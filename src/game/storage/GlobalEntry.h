// The content of "globalData.json".
#pragma once
#include "engine/io/JsonReader.h"

#include <cstdint>

namespace Quibbel::Game::GameData {

struct GlobalEntry {
  int SelectedCode = 0;                     // the chosen language, a LanguageCode (0 English)
  bool IsLanguageSelected = false;          // the first-run language choice has been made
  std::int64_t LastAdWatchedTimestamp = 0;  // Unix seconds of the last interstitial through the interval gate

  static constexpr auto JsonFields() {
    using E = GlobalEntry;
    return std::tuple{engine::JsonField("SelectedCode", &E::SelectedCode),
                      engine::JsonField("IsLanguageSelected", &E::IsLanguageSelected),
                      engine::JsonField("LastAdWatchedTimestamp", &E::LastAdWatchedTimestamp)};
  }
};

}  // namespace Quibbel::Game::GameData
