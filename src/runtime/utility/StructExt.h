// Default-value tests on value types: a date-time is default when unset, a
// record when every field is zero (its value-initialised form).
#pragma once
#include <concepts>

namespace Zelmor::Utility::StructExt {

template <class T>
requires std::equality_comparable<T> && std::default_initializable<T>
bool Default(const T& value) {
  return value == T{};
}

template <class T>
requires std::equality_comparable<T> && std::default_initializable<T>
bool NotDefault(const T& value) {
  return !Default(value);
}

}  // namespace Zelmor::Utility::StructExt
