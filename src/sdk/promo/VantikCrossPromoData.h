// The configuration's list of the publisher's other applications to promote.
#pragma once
#include "engine/io/JsonReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VantikSpace {

struct VantikCrossPromoItem {
  std::string app_id;  // the promoted application's package identifier
  // The icon's download address; once prepared, the cached file's path when
  // the icon is cached.
  std::string icon;
  std::string name;
  std::int32_t sequence = 0;  // for the game's ordering
  std::string store_url;      // replaced by the store's page for app_id

  static constexpr auto JsonFields() {
    using I = VantikCrossPromoItem;
    return std::tuple{engine::JsonField("app_id", &I::app_id), engine::JsonField("icon", &I::icon),
                      engine::JsonField("name", &I::name), engine::JsonField("sequence", &I::sequence),
                      engine::JsonField("store_url", &I::store_url)};
  }
};

struct VantikCrossPromoData {
  std::vector<VantikCrossPromoItem> cross_promo;

  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("cross_promo", &VantikCrossPromoData::cross_promo)};
  }
};

}  // namespace VantikSpace
