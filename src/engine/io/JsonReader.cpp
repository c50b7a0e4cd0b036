/*
 * Holds the parts of the JSON reader and writer that need no templates: parsing within limits,
 * member lookup, error paths and number text. Parse refuses oversized text first, then builds the
 * tree while a callback watches the depth; the templates in the header walk that tree and call the
 * helpers here. Problems surface as JsonError, which Report passes on when bad members are
 * skipped.
 */
#include "engine/io/JsonReader.h"

#include "engine/core/Log.h"

#include <cctype>
#include <charconv>

namespace engine {
namespace json_detail {

std::string TypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::number_float:
      return "the number " + FormatNumber(value.get<double>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      // Dumped as an integer, since a double would round values beyond 2^53.
      return "the number " + value.dump();
    default:
      return "a value of another kind";
  }
}

void Fail(const Context& at, const std::string& problem) {
  throw JsonError(at.path, problem);
}

// The root's path is empty and adds no dot: "Jobs", then Index gives "Jobs[2]", then Join gives
// "Jobs[2].startTime".
std::string Join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string Index(const std::string& path, std::size_t i) {
  return path + "[" + std::to_string(i) + "]";
}

// An exact match wins even if a key differing in case comes earlier; among inexact ones the first
// in the document wins. The result points into `object` and lives no longer than it.
const Json* FindMember(const Json& object, std::string_view name, bool ignoreCase) {
  auto exact = object.find(name);
  if (exact != object.end()) return &*exact;
  if (!ignoreCase) return nullptr;
  auto same = [name](const std::string& key) {
    if (key.size() != name.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(key[i])) !=
          std::tolower(static_cast<unsigned char>(name[i])))
        return false;
    return true;
  };
  for (auto it = object.begin(); it != object.end(); ++it)
    if (same(it.key())) return &it.value();
  return nullptr;
}

void Report(const JsonReadOptions& options, const JsonError& error) {
  if (options.onSkipped)
    options.onSkipped(error);
  else
    Log::Error("JSON member skipped: {}", error.what());
}

std::string FormatNumber(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

Json FloatToJson(float value) {
  // JSON has no NaN or infinity. A record field written as null keeps its default when read back,
  // unless it is required.
  if (!std::isfinite(value)) return Json(nullptr);
  // The shortest text that reads back as this float, so that 0.1f is written
  // as 0.1 and not as the double nearest to it.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  double shortest = 0;
  std::from_chars(buffer, result.ptr, shortest);
  return Json(shortest);
}

void CheckBounds(double value, const Bounds& bounds, const Context& at) {
  // Both ends are allowed: with 0 to 9999, 9999 passes and 10000 fails.
  if (value < bounds.min || value > bounds.max)
    Fail(at,
         FormatNumber(value) + " is outside " + FormatNumber(bounds.min) + " to " + FormatNumber(bounds.max));
}

}  // namespace json_detail

Json JsonReader::Parse(std::string_view text, const JsonLimits& limits) {
  if (text.size() > limits.maxBytes)
    throw JsonError("", "the text is " + std::to_string(text.size()) + " bytes long, over the limit of " +
                            std::to_string(limits.maxBytes));
  bool blank = true;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) {
      blank = false;
      break;
    }
  if (blank) return Json(nullptr);

  // The parser reports the depth of each container it opens (the root at 0).
  bool tooDeep = false;
  auto limitDepth = [&](int depth, Json::parse_event_t event, Json&) {
    // With maxDepth 32 the root is level 1 at depth 0, so depth 31 is the last one accepted.
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= limits.maxDepth)
      tooDeep = true;
    return !tooDeep;
  };
  Json value;
  try {
    value = Json::parse(text.begin(), text.end(), limitDepth, true, false);
  } catch (const Json::exception& error) {
    // Syntax errors, and numbers too large for a double ("1e999").
    std::string what = error.what();
    // Drop the library's bracketed prefix; keep the position and the cause.
    if (auto close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
    throw JsonError("", "not valid JSON: " + what);
  }
  // A false answer from the callback only discards values and parsing goes on, so without this
  // check a tree with parts missing would be returned.
  if (tooDeep) throw JsonError("", "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
  return value;
}

std::string JsonWriter::Dump(const Json& value, int indent) {
  // Invalid UTF-8 in a string becomes the replacement character instead of making dump throw.
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
