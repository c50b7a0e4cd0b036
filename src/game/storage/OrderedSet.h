// A set of strings compared exactly, kept in the order they were added:
// the anti-repeat trackers write their names in that order.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Quibbel::Storage {

class OrderedSet {
 public:
  using value_type = std::string;
  using const_iterator = std::vector<std::string>::const_iterator;
  using iterator = const_iterator;

  OrderedSet() = default;
  OrderedSet(std::initializer_list<std::string> items) {
    for (const auto& item : items) Add(item);
  }

  // False when it was there already.
  bool Add(std::string item) {
    if (Contains(item)) return false;
    _items.push_back(std::move(item));
    return true;
  }
  bool Contains(std::string_view item) const {
    return std::find(_items.begin(), _items.end(), item) != _items.end();
  }
  bool Remove(std::string_view item) {
    auto it = std::find(_items.begin(), _items.end(), item);
    if (it == _items.end()) return false;
    _items.erase(it);
    return true;
  }
  void Clear() { _items.clear(); }

  std::size_t size() const { return _items.size(); }
  bool empty() const { return _items.empty(); }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }
  const std::vector<std::string>& Items() const { return _items; }

  friend bool operator==(const OrderedSet&, const OrderedSet&) = default;

 private:
  std::vector<std::string> _items;
};

}  // namespace Quibbel::Storage
