// The theme-picture table: topic name to the picture that stands for the
// topic on the level-select screen, keyed by normalised topic key.
#pragma once
#include "game/content/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quibbel::LevelsData {

class ThemeMainImagesParser {
 public:
  // Reads a JSON object of strings. Throws engine::JsonError otherwise, and
  // then keeps what it had. Of two names with the same key the later wins.
  void Load(std::string_view text);
  // The picture path of `topicKey` (normalised here), or nothing; nothing
  // too before the table was loaded.
  [[nodiscard]] std::optional<std::string> TryGetPath(std::string_view topicKey) const;
  // Null until loaded.
  [[nodiscard]] const OrderedMap<std::string>* Data() const { return _data ? &*_data : nullptr; }

  // The normalised topic key: lower case, every space removed, so that
  // "Wild Animals" and "wildanimals" name the same topic.
  [[nodiscard]] static std::string Normalize(std::string_view key);

 private:
  std::optional<OrderedMap<std::string>> _data;
};

}  // namespace Quibbel::LevelsData
