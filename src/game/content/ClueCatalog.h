// Every topic of the clue catalogue with its pictures, in catalogue order.
// Topic names are used exactly as the catalogue writes them.
#pragma once
#include "game/content/ClueRecord.h"
#include "game/content/OrderedMap.h"

#include <string_view>
#include <vector>

namespace Quibbel::Clues {

class ClueCatalog {
 public:
  ClueCatalog() = default;
  explicit ClueCatalog(OrderedMap<std::vector<ClueRecord>> topics) : _topics(std::move(topics)) {}

  const OrderedMap<std::vector<ClueRecord>>& Topics() const { return _topics; }

  // The topic's records, or null when the catalogue has no topic of exactly
  // that name (case counts).
  const std::vector<ClueRecord>* TryGetTopic(std::string_view name) const;
  std::vector<ClueRecord>* TryGetTopic(std::string_view name);

 private:
  OrderedMap<std::vector<ClueRecord>> _topics;
};

}  // namespace Quibbel::Clues
