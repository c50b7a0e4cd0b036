// The one JSON reader of the game. It parses with limits (size, nesting
// depth), then reads typed records whose fields are listed once per record
// type, checking every type and range and naming the path of what is wrong.
//
//   struct Entry {
//     int LevelIndex = 0;
//     std::map<std::string, int> TopicsUsed;
//     static constexpr auto JsonFields() {
//       return std::tuple{engine::JsonField("LevelIndex", &Entry::LevelIndex).Range(0, 9999),
//                         engine::JsonField("TopicsUsed", &Entry::TopicsUsed)};
//     }
//   };
//   auto entry = engine::JsonReader::Read<Entry>(text);       // throws JsonError
//   std::string out = engine::JsonWriter::Write(entry, 2);    // fields in declared order
//
// Members may be bool, integers, floating point, std::string, enumerations
// (as integers), std::vector, std::map / std::unordered_map /
// nlohmann::ordered_map with string keys,
// std::optional, Json (any value, kept as it stands) and other records. A
// type that cannot list its fields inside itself specialises JsonRecord<T>.
#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Member order is kept as read and as written.
using Json = nlohmann::ordered_json;

// What is wrong and where: path() is like "Jobs[2].startTime" ("" for the root).
class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, const std::string& problem)
      : std::runtime_error(path.empty() ? problem : "at " + path + ": " + problem), _path(std::move(path)) {}
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

struct JsonLimits {
  int maxDepth = 32;                        // nested arrays and objects, the root being 1
  std::size_t maxBytes = 16 * 1024 * 1024;  // text longer than this is refused unread
};

struct JsonReadOptions {
  JsonLimits limits;
  // A key that matches no field exactly may match one ignoring letter case.
  bool ignoreKeyCase = false;
  // A member that cannot be read is reported and left as it was, and the rest
  // of the record is still read. Without it the first such member throws.
  bool skipBadMembers = false;
  // Receives each skipped member's error; by default it is logged as an error.
  std::function<void(const JsonError&)> onSkipped;
};

// One field of a record: its JSON name, the member, and optional checks.
template <class R, class M>
struct JsonField {
  std::string_view name;
  M R::*member;
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  bool required = false;

  constexpr JsonField(std::string_view n, M R::*m) : name(n), member(m) {}
  // Numbers (and the numbers inside containers) must lie in [lo, hi].
  constexpr JsonField Range(double lo, double hi) const {
    JsonField f = *this;
    f.min = lo;
    f.max = hi;
    return f;
  }
  // A missing (or null) member is an error instead of keeping its default.
  constexpr JsonField Required() const {
    JsonField f = *this;
    f.required = true;
    return f;
  }
};

// Specialise to describe a record from outside: static constexpr auto Fields().
template <class T>
struct JsonRecord;

namespace json_detail {

template <class T>
concept HasInnerFields = requires {
  T::JsonFields();
};
template <class T>
concept HasOuterFields = requires {
  JsonRecord<T>::Fields();
};
template <class T>
concept Record = HasInnerFields<T> || HasOuterFields<T>;

template <class T>
constexpr auto FieldsOf() {
  if constexpr (HasInnerFields<T>)
    return T::JsonFields();
  else
    return JsonRecord<T>::Fields();
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class V, class C, class A>
struct IsMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};
// Keeps members in the order they were first added, as read and as written.
template <class V, class L, class A>
struct IsMap<nlohmann::ordered_map<std::string, V, L, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

struct Bounds {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
};

struct Context {
  const JsonReadOptions* options;
  std::string path;
};

std::string TypeName(const Json& value);
[[noreturn]] void Fail(const Context& at, const std::string& problem);
std::string Join(const std::string& path, std::string_view key);
std::string Index(const std::string& path, std::size_t i);
const Json* FindMember(const Json& object, std::string_view name, bool ignoreCase);
void Report(const JsonReadOptions& options, const JsonError& error);
std::string FormatNumber(double value);
Json FloatToJson(float value);

void CheckBounds(double value, const Bounds& bounds, const Context& at);

template <class T>
void ReadValue(const Json& in, T& out, const Context& at, const Bounds& bounds);

template <class T>
void ReadRecord(const Json& in, T& out, const Context& at) {
  if (!in.is_object()) Fail(at, "expected an object, found " + TypeName(in));
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              Context inner{at.options, Join(at.path, field.name)};
              const Json* member = FindMember(in, field.name, at.options->ignoreKeyCase);
              try {
                if (!member || member->is_null()) {
                  if (field.required) Fail(inner, "is required");
                  return;
                }
                auto value = out.*(field.member);
                ReadValue(*member, value, inner, Bounds{field.min, field.max});
                out.*(field.member) = std::move(value);
              } catch (const JsonError& error) {
                if (!at.options->skipBadMembers) throw;
                Report(*at.options, error);
              }
            }(),
            ...);
      },
      FieldsOf<T>());
}

template <class T>
void ReadValue(const Json& in, T& out, const Context& at, const Bounds& bounds) {
  if constexpr (std::is_same_v<T, Json>) {
    out = in;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) Fail(at, "expected true or false, found " + TypeName(in));
    out = in.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadValue(in, raw, at, bounds);
    out = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (in.is_number_unsigned()) {
      auto v = in.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        Fail(at, std::to_string(v) + " is out of range");
      out = static_cast<T>(v);
    } else if (in.is_number_integer()) {
      auto v = in.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (v < 0) Fail(at, std::to_string(v) + " is out of range");
        if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          Fail(at, std::to_string(v) + " is out of range");
      } else {
        if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
          Fail(at, std::to_string(v) + " is out of range");
      }
      out = static_cast<T>(v);
    } else if (in.is_number_float()) {
      // 3.0 is a whole number written by a writer that knows only doubles.
      double v = in.get<double>();
      if (std::trunc(v) != v) Fail(at, "expected a whole number, found " + FormatNumber(v));
      // The largest value plus one, exactly: the largest of a 64-bit type
      // rounds up to it as a double, and converting that is undefined.
      // NOLINTNEXTLINE(bugprone-integer-division): the halving is exact and meant: it keeps max + 1 in range.
      constexpr double past = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
      if (!(v >= static_cast<double>(std::numeric_limits<T>::min()) && v < past))
        Fail(at, FormatNumber(v) + " is out of range");
      out = static_cast<T>(v);
    } else {
      Fail(at, "expected a whole number, found " + TypeName(in));
    }
    CheckBounds(static_cast<double>(out), bounds, at);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) Fail(at, "expected a number, found " + TypeName(in));
    double v = in.get<double>();
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
      Fail(at, FormatNumber(v) + " is out of range");
    CheckBounds(v, bounds, at);
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!in.is_string()) Fail(at, "expected a string, found " + TypeName(in));
    out = in.get<std::string>();
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      out.reset();
    } else {
      typename T::value_type value{};
      if (out) value = *out;
      ReadValue(in, value, at, bounds);
      out = std::move(value);
    }
  } else if constexpr (IsVector<T>::value) {
    if (!in.is_array()) Fail(at, "expected an array, found " + TypeName(in));
    T result;
    result.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      typename T::value_type item{};
      ReadValue(in[i], item, Context{at.options, Index(at.path, i)}, bounds);
      result.push_back(std::move(item));
    }
    out = std::move(result);
  } else if constexpr (IsMap<T>::value) {
    if (!in.is_object()) Fail(at, "expected an object, found " + TypeName(in));
    T result;
    for (auto it = in.begin(); it != in.end(); ++it) {
      typename T::mapped_type item{};
      ReadValue(it.value(), item, Context{at.options, Join(at.path, it.key())}, bounds);
      result[it.key()] = std::move(item);
    }
    out = std::move(result);
  } else if constexpr (Record<T>) {
    ReadRecord(in, out, at);
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: list its fields with JsonFields()");
  }
}

template <class T>
Json WriteValue(const T& value) {
  if constexpr (std::is_same_v<T, Json>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? WriteValue(*value) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json out = Json::array();
    for (const auto& item : value) out.push_back(WriteValue(item));
    return out;
  } else if constexpr (IsMap<T>::value) {
    // A map's keys are unique, so each is appended: looking it up first, as
    // the object's operator[] does, made writing a large map quadratic.
    Json out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.reserve(value.size());
    for (const auto& [key, item] : value)
      members.Json::object_t::Container::emplace_back(key, WriteValue(item));
    return out;
  } else if constexpr (Record<T>) {
    Json out = Json::object();
    std::apply(
        [&](const auto&... field) {
          ((out[std::string(field.name)] = WriteValue(value.*(field.member))), ...);
        },
        FieldsOf<T>());
    return out;
  } else {
    static_assert(sizeof(T) == 0, "this type has no JSON form: list its fields with JsonFields()");
  }
}

}  // namespace json_detail

class JsonReader {
 public:
  // Parses `text` within the limits. Empty or blank text reads as null.
  // Throws JsonError for malformed text, text over the size limit or nesting
  // deeper than the limit.
  [[nodiscard]] static Json Parse(std::string_view text, const JsonLimits& limits = {});

  // Reads a record over `record`: members present in the JSON replace the
  // record's values; missing or null members keep them; unknown keys are
  // ignored. A null or empty document leaves the record as it is.
  template <class T>
  static void ReadInto(std::string_view text, T& record, const JsonReadOptions& options = {}) {
    FromJson(Parse(text, options.limits), record, options);
  }
  // A fresh record (its defaults) read from `text`.
  template <class T>
  [[nodiscard]] static T Read(std::string_view text, const JsonReadOptions& options = {}) {
    T record{};
    ReadInto(text, record, options);
    return record;
  }
  // The same over an already parsed value.
  template <class T>
  static void FromJson(const Json& value, T& out, const JsonReadOptions& options = {}) {
    if (value.is_null()) return;
    json_detail::ReadValue(value, out, json_detail::Context{&options, ""}, json_detail::Bounds{});
  }
};

class JsonWriter {
 public:
  // The JSON value of a record or any supported value.
  template <class T>
  [[nodiscard]] static Json ToJson(const T& value) {
    return json_detail::WriteValue(value);
  }
  // Text with fields in declared order: `indent` spaces per level, or one
  // compact line when negative. Non-ASCII text is written as UTF-8.
  template <class T>
  [[nodiscard]] static std::string Write(const T& value, int indent = -1) {
    return Dump(ToJson(value), indent);
  }
  [[nodiscard]] static std::string Dump(const Json& value, int indent = -1);
};

}  // namespace engine
