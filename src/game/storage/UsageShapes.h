// The trackers' sets as their files hold them: name lists in set order.
#pragma once
#include "game/content/OrderedMap.h"
#include "game/storage/OrderedSet.h"

#include <string>
#include <vector>

namespace Quibbel::Storage {

using NameLists = OrderedMap<std::vector<std::string>>;

inline OrderedMap<OrderedSet> ToSets(const NameLists& lists) {
  OrderedMap<OrderedSet> sets;
  for (const auto& [key, names] : lists) {
    auto& set = sets[key];
    for (const auto& name : names) set.Add(name);
  }
  return sets;
}

inline NameLists ToLists(const OrderedMap<OrderedSet>& sets) {
  NameLists lists;
  for (const auto& [key, set] : sets) lists[key] = set.Items();
  return lists;
}

}  // namespace Quibbel::Storage
