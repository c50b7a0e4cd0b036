/*
 * Turns the level list's JSON into levels in play order and judges apart from that whether they
 * can be played. Load() has ReadRaw() check the document's shape, sorts the entries by number, and
 * only then builds the levels, because a level's new topic depends on which levels come before it.
 * Parse() reads one budget and knows nothing of its place, so Load() adds the path to its errors.
 * Check() takes the finished list and returns a reason where the loading steps throw.
 */
#include "game/content/LevelDataLoader.h"

#include "game/content/ThemeMainImagesParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>

namespace Quibbel::LevelsData {
namespace {

using engine::Json;
using engine::JsonError;

// The document as read, before the levels are put in order.
struct RawLevelEntry {
  std::string Number;
  // Points into the parsed document, so Load() keeps that document alive until the levels are
  // built.
  const Json* Topics = nullptr;
  bool IsHard = false;
};
struct RawLevelDataRoot {
  std::vector<RawLevelEntry> LevelData;
};

// A decimal integer with an optional sign and blanks around it.
std::optional<int> ParseInteger(std::string_view text) {
  // The cast is needed because isspace is undefined for a negative char, which a byte of non-ASCII
  // text can be.
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but no plus, so "+6" would fail without this step.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both tests are needed: the error covers text without digits and values an int cannot hold, and
  // the end pointer covers leftovers, as in "6x", where from_chars reads 6 and stops.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The entries point into `root`.
RawLevelDataRoot ReadRaw(const Json& root) {
  if (!root.is_object()) throw JsonError("", "expected an object with \"levelData\"");
  auto levels = root.find("levelData");
  if (levels == root.end() || levels->is_null()) throw JsonError("levelData", "is required");
  if (!levels->is_object()) throw JsonError("levelData", "expected an object of levels");
  RawLevelDataRoot raw;
  for (auto it = levels->begin(); it != levels->end(); ++it) {
    const std::string path = "levelData." + it.key();
    const Json& level = it.value();
    if (!level.is_object()) throw JsonError(path, "expected a level object");
    auto topics = level.find("topics");
    if (topics == level.end() || topics->is_null()) throw JsonError(path + ".topics", "is required");
    if (!topics->is_object()) throw JsonError(path + ".topics", "expected an object of topics");
    RawLevelEntry entry{it.key(), &*topics, false};
    // A missing or null "isHard" leaves the level not hard; a text such as "true" throws.
    if (auto hard = level.find("isHard"); hard != level.end() && !hard->is_null()) {
      if (!hard->is_boolean()) throw JsonError(path + ".isHard", "expected true or false");
      entry.IsHard = hard->get<bool>();
    }
    raw.LevelData.push_back(entry);
  }
  return raw;
}

}  // namespace

LevelData LevelDataLoader::Load(std::string_view text) const {
  const Json root = engine::JsonReader::Parse(text);
  const RawLevelDataRoot raw = ReadRaw(root);
  std::vector<std::pair<int, const RawLevelEntry*>> ordered;
  for (const auto& entry : raw.LevelData) {
    auto number = ParseInteger(entry.Number);
    if (!number) throw JsonError("levelData." + entry.Number, "a level's name must be its number");
    ordered.emplace_back(*number, &entry);
  }
  // Numbers are compared as integers, so "10" comes after "9". The stable sort keeps names of
  // equal value, such as "1" and "01", in the order they were read. The numbers serve only for
  // sorting: levels "1" and "5" end up at indices 0 and 1.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  LevelData data;
  std::set<std::string> seen;
  for (const auto& [number, entry] : ordered) {
    LevelDefinition level;
    level.IsHard = entry->IsHard;
    for (auto it = entry->Topics->begin(); it != entry->Topics->end(); ++it) {
      const std::string path = "levelData." + entry->Number + ".topics." + it.key();
      std::string key = ThemeMainImagesParser::Normalize(it.key());
      // Two different names can become one key, as "Wild Animals" and "wildanimals" do. Without
      // this test the second budget would silently replace the first.
      if (level.Topics.find(key) != level.Topics.end())
        throw JsonError(path, "names the same topic as another topic of the level");
      try {
        level.Topics[key] = Parse(it.value());
      } catch (const JsonError& e) {
        throw JsonError(path, e.what());
      }
    }
    // With "fruit" met in an earlier level, a level of "fruit", "cars" and "birds" gets "cars" as
    // its new topic. "birds" is marked as seen too, so a later level does not count it as new.
    for (const auto& [key, selection] : level.Topics) {
      if (seen.contains(key)) continue;
      if (level.NewTopic.empty()) level.NewTopic = key;
      seen.insert(key);
    }
    data.Levels.push_back(std::move(level));
  }
  return data;
}

TopicSelection LevelDataLoader::Parse(const engine::Json& token) {
  if (token.is_number_integer()) {
    // Unsigned values are tested apart because one above the signed 64-bit range would not survive
    // being read as signed. Negative budgets within the int range are accepted here, and Check()
    // counts them as zero.
    if (token.is_number_unsigned()
            ? token.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
            : (token.get<std::int64_t>() < INT32_MIN || token.get<std::int64_t>() > INT32_MAX))
      throw JsonError("", "the budget is out of range");
    return TopicSelection{static_cast<int>(token.get<std::int64_t>()), false};
  }
  // A writer that knows only doubles writes a whole count as 3.0.
  if (token.is_number_float()) {
    double value = token.get<double>();
    // 3.0 passes and 3.5 fails the first comparison. The range has to be tested before the cast,
    // since converting a double that an int cannot hold is undefined.
    if (value != std::floor(value) || value < INT32_MIN || value > INT32_MAX)
      throw JsonError("", "the budget is not a whole count");
    return TopicSelection{static_cast<int>(value), false};
  }
  if (!token.is_string()) throw JsonError("", "expected a count or a text holding one");
  // get_ref gives the token's own string; a copy from get would be destroyed at the end of this
  // statement and leave the view dangling.
  std::string_view text = token.get_ref<const std::string&>();
  bool star = false;
  // "9*" and "9**" both give 9 with a star, while "*" alone leaves no text and is refused below as
  // no count.
  while (!text.empty() && text.back() == '*') {
    text.remove_suffix(1);
    star = true;
  }
  auto count = ParseInteger(text);
  if (!count) throw JsonError("", "\"" + token.get<std::string>() + "\" is not a count");
  return TopicSelection{*count, star};
}

// Stops at the first problem found. Messages count levels from 1 by their place in the sorted
// list, not by their name in the document, while cluesAsked gets the index from 0.
std::optional<std::string> LevelDataLoader::Check(const LevelData& data, const Clues::ClueCatalog& catalog,
                                                  const std::function<int(int)>& cluesAsked) {
  if (data.Levels.empty()) return "the level list has no level";
  for (std::size_t i = 0; i < data.Levels.size(); ++i) {
    long long budget = 0;  // a sum of ints, which an int may not hold
    for (const auto& [key, selection] : data.Levels[i].Topics) {
      // The key is normalised but the catalogue compares exactly, so a topic is found only if the
      // catalogue writes it in lower case without spaces.
      if (!catalog.TryGetTopic(key))
        return "level " + std::to_string(i + 1) + " names the topic \"" + key +
               "\", which the clue catalogue lacks";
      // A negative budget adds nothing and takes nothing away: 6 and -2 make 6, not 4.
      budget += std::max(selection.Count, 0);
    }
    // Such a level could never be composed, and the list is cached.
    if (budget == 0) return "level " + std::to_string(i + 1) + " asks for no stage of any topic";
    // A level whose budgets run out before its last stage would send the
    // player back to the level select at that stage on every try.
    if (cluesAsked) {
      const int asked = cluesAsked(static_cast<int>(i));
      if (budget < asked)
        return "level " + std::to_string(i + 1) + " holds " + std::to_string(budget) +
               " clues in its topics, where its stages ask for " + std::to_string(asked);
    }
  }
  return std::nullopt;
}

}  // namespace Quibbel::LevelsData
