// One text of the SDK as the configuration document carries it: its key and
// one string per language column. A column the document lacks stays unset.
#pragma once
#include "engine/io/JsonReader.h"

#include <optional>
#include <string>

namespace VantikSpace {

struct LocalizationData {
  std::string code;
  std::optional<std::string> ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;

  static constexpr auto JsonFields() {
    using L = LocalizationData;
    return std::tuple{
        engine::JsonField("code", &L::code), engine::JsonField("ar", &L::ar), engine::JsonField("de", &L::de),
        engine::JsonField("en", &L::en),     engine::JsonField("fr", &L::fr), engine::JsonField("hi", &L::hi),
        engine::JsonField("it", &L::it),     engine::JsonField("jp", &L::jp), engine::JsonField("ko", &L::ko),
        engine::JsonField("pt", &L::pt),     engine::JsonField("ru", &L::ru), engine::JsonField("sp", &L::sp),
        engine::JsonField("tr", &L::tr),     engine::JsonField("zh", &L::zh)};
  }
};

}  // namespace VantikSpace
