// What a stand-in heard, kept for tests to read: only the latest, as the
// game may run for days.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace desktop::services {

// The most of one kind of call that a stand-in keeps.
inline constexpr std::size_t HeardKept = 512;

// Adds what was heard, letting the oldest quarter go once HeardKept are held.
template <typename T>
void KeepHeard(std::vector<T>& heard, T item) {
  if (heard.size() >= HeardKept) heard.erase(heard.begin(), heard.begin() + HeardKept / 4);
  heard.push_back(std::move(item));
}

}  // namespace desktop::services
