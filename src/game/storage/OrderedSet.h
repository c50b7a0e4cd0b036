// A set of strings compared exactly, kept in the order they were added:
// the anti-repeat trackers write their names in that order. Lookups are
// hashed. Copies share their content until one of them changes, so that a
// tracker can hand a snapshot of itself to the writer without copying
// thousands of names on every save.
#pragma once
#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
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
    auto& content = Own();
    content.index.insert(item);
    content.items.push_back(std::move(item));
    return true;
  }
  bool Contains(std::string_view item) const { return _content && _content->index.contains(item); }
  bool Remove(std::string_view item) {
    if (!Contains(item)) return false;
    auto& content = Own();
    content.items.erase(std::find(content.items.begin(), content.items.end(), item));
    content.index.erase(content.index.find(item));
    return true;
  }
  void Clear() { _content.reset(); }

  std::size_t size() const { return _content ? _content->items.size() : 0; }
  bool empty() const { return size() == 0; }
  const_iterator begin() const { return Items().begin(); }
  const_iterator end() const { return Items().end(); }
  const std::vector<std::string>& Items() const {
    static const std::vector<std::string> None;
    return _content ? _content->items : None;
  }

  friend bool operator==(const OrderedSet& a, const OrderedSet& b) {
    return a._content == b._content || a.Items() == b.Items();
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  struct Content {
    std::vector<std::string> items;
    std::unordered_set<std::string, Hash, std::equal_to<>> index;
  };

  // The content, made this set's own before it changes.
  Content& Own() {
    if (!_content)
      _content = std::make_shared<Content>();
    else if (_content.use_count() > 1)
      _content = std::make_shared<Content>(*_content);
    else
      // The writer's thread may just have let go of its copy: its reads
      // come before the changes made here.
      std::atomic_thread_fence(std::memory_order_acquire);
    return *_content;
  }

  std::shared_ptr<Content> _content;
};

}  // namespace Quibbel::Storage
