// The record reader and writer: declared order, defaults for what is
// missing, checked types and ranges, nesting limits and lenient members.
#include "engine/core/Log.h"
#include "engine/io/JsonReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks how records are turned into JSON and back, using small types that cover the supported
// members: numbers, an enum, maps, lists of nested records, an optional and raw JSON. Stored and
// Entry describe themselves through JsonFields, while Outside is described by a specialisation of
// JsonRecord. These field lists drive both directions, so their order is the output order, and
// their Required and Range marks are enforced on reading. Strict reading stops with a JsonError
// that names the path; lenient reading reports the bad member and carries on.
enum class Level { None = 0, Full = 1 };

struct Stored {
  std::string id;
  std::int64_t startTime = 0;
  bool pausable = false;
  static constexpr auto JsonFields() {
    // Only id is required. The other two keep their initial values when the text leaves them out.
    return std::tuple{JsonField("id", &Stored::id).Required(), JsonField("startTime", &Stored::startTime),
                      JsonField("pausable", &Stored::pausable)};
  }
};

struct Entry {
  int LevelIndex = 0;
  // The default differs from zero, so a test can tell a member that was left alone from one that
  // was zeroed.
  int LevelEntered = -1;
  Level VibrationLevel = Level::Full;
  float Volume = 0.1f;
  std::map<std::string, int> TopicsUsed;
  std::vector<Stored> Jobs;
  std::optional<std::string> Note;
  Json Extra;
  static constexpr auto JsonFields() {
    // Both ends of a range are allowed: 9999 passes and 10000 is an error. LevelEntered has no
    // range, so only the limits of int apply to it.
    return std::tuple{JsonField("LevelIndex", &Entry::LevelIndex).Range(0, 9999),
                      JsonField("LevelEntered", &Entry::LevelEntered),
                      JsonField("VibrationLevel", &Entry::VibrationLevel).Range(0, 1),
                      JsonField("Volume", &Entry::Volume).Range(0, 1),
                      JsonField("TopicsUsed", &Entry::TopicsUsed),
                      JsonField("Jobs", &Entry::Jobs),
                      JsonField("Note", &Entry::Note),
                      JsonField("Extra", &Entry::Extra)};
  }
};

// A record described from outside, as for a type one cannot edit.
struct Outside {
  int a = 0;
};

}  // namespace

template <>
struct engine::JsonRecord<Outside> {
  // A specialisation must be declared before the first use that would instantiate the template for
  // this type, so it stands ahead of the tests.
  static constexpr auto Fields() { return std::tuple{JsonField("a", &Outside::a)}; }
};

TEST(JsonRecords, WriteInDeclaredOrderAndReadBackTheSame) {
  Entry entry;
  entry.LevelIndex = 4;
  entry.VibrationLevel = Level::None;
  entry.TopicsUsed = {{"cats", 2}, {"birds", 1}};
  // This start time lies far below the smallest 32-bit value, -2147483648, so the round trip fails
  // if any step narrows it.
  entry.Jobs = {Stored{"Level_Timer", -62135596800, true}};
  entry.Extra = Json::parse(R"({"z": 1, "a": [true]})");

  auto text = JsonWriter::Write(entry, 2);
  // The first 65 characters are the opening brace with its line break (2), then lines of 19, 22
  // and 22 characters. A change to the names, values or indent alters that count.
  EXPECT_EQ(text.substr(0, 65), "{\n  \"LevelIndex\": 4,\n  \"LevelEntered\": -1,\n  \"VibrationLevel\": 0,");
  // Widened to double, 0.1f would print as 0.10000000149011612.
  EXPECT_NE(text.find("\"Volume\": 0.1,"), std::string::npos)
      << text;  // the float as written, not its double
  EXPECT_NE(text.find("\"Note\": null"), std::string::npos);
  EXPECT_NE(text.find("\"Extra\": {\n    \"z\": 1,"), std::string::npos)
      << "member order of raw JSON is kept";

  auto back = JsonReader::Read<Entry>(text);
  // Comparing the second text with the first covers every member at once, without an equality
  // operator on Entry.
  EXPECT_EQ(JsonWriter::Write(back, 2), text);
  EXPECT_EQ(back.Jobs.at(0).startTime, -62135596800);
  EXPECT_EQ(JsonWriter::Write(Outside{7}), R"({"a":7})");
}

TEST(JsonRecords, MissingNullAndUnknownMembersKeepDefaults) {
  auto entry = JsonReader::Read<Entry>(R"({"LevelIndex": 3, "TopicsUsed": null, "Unknown": [1, 2]})");
  EXPECT_EQ(entry.LevelIndex, 3);
  EXPECT_EQ(entry.LevelEntered, -1);
  EXPECT_TRUE(entry.TopicsUsed.empty());
  // Whole numbers written as doubles are whole numbers.
  EXPECT_EQ(JsonReader::Read<Entry>(R"({"LevelIndex": 5.0})").LevelIndex, 5);
  // Empty text and the text null give the record as it was.
  EXPECT_EQ(JsonReader::Read<Entry>("").LevelEntered, -1);
  EXPECT_EQ(JsonReader::Read<Entry>(" null ").LevelEntered, -1);

  // Reading over a record fills only what the document names.
  Entry existing;
  existing.LevelEntered = 9;
  // LevelEntered starts at 9 rather than its default of -1, so a reader that reset the record
  // first would be caught.
  JsonReader::ReadInto(R"({"LevelIndex": 1})", existing);
  EXPECT_EQ(existing.LevelEntered, 9);
  EXPECT_EQ(existing.LevelIndex, 1);
}

TEST(JsonRecords, WrongTypesAndRangesAreErrorsThatNameThePath) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each message is searched for inside the error text, so an entry may give just the start of it,
  // as the 2^63 case does with its single digit.
  const Case cases[] = {
      {R"({"LevelIndex": "3"})", "at LevelIndex: expected a whole number, found a string"},
      {R"({"LevelIndex": 10000})", "at LevelIndex: 10000 is outside 0 to 9999"},
      {R"({"LevelIndex": 1.5})", "at LevelIndex: expected a whole number, found 1.5"},
      {R"({"LevelEntered": 3000000000})", "at LevelEntered: 3000000000 is out of range"},
      {R"({"VibrationLevel": 2})", "at VibrationLevel: 2 is outside 0 to 1"},
      {R"({"Volume": true})", "at Volume: expected a number, found true"},
      {R"({"TopicsUsed": {"cats": "x"}})", "at TopicsUsed.cats: expected a whole number, found a string"},
      {R"({"Jobs": [{"id": "a"}, {"id": 5}]})", "at Jobs[1].id: expected a string, found the number 5"},
      {R"({"Jobs": [{"startTime": 1}]})", "at Jobs[0].id: is required"},
      // 2^63 written as a float: one past the largest 64-bit whole number.
      {R"({"Jobs": [{"id": "a", "startTime": 9223372036854775808.0}]})", "at Jobs[0].startTime: 9"},
      {R"([1, 2])", "expected an object, found an array"},
      {R"({"LevelIndex": 1,})", "not valid JSON"},
      // A number beyond any double is the text's fault too, not the reader's.
      {R"({"Volume": 1e999})", "not valid JSON: number overflow"},
  };
  for (const auto& c : cases) {
    try {
      (void)JsonReader::Read<Entry>(c.text);
      // Reached only when the read did not throw. ADD_FAILURE records this and lets the remaining
      // cases run.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const JsonError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.text << " gave: " << error.what();
    }
  }
}

TEST(JsonRecords, LimitsNestingDepthAndSize) {
  std::string deep(40, '[');
  deep += std::string(40, ']');
  EXPECT_THROW((void)JsonReader::Parse(deep), JsonError);
  // The limit is inclusive: 40 nested arrays pass at a maximum depth of 40, though the default
  // limit refuses them.
  EXPECT_NO_THROW((void)JsonReader::Parse(deep, JsonLimits{.maxDepth = 40}));
  std::string veryDeep(200000, '[');  // would exhaust a recursive parser's stack
  EXPECT_THROW((void)JsonReader::Parse(veryDeep), JsonError);
  // The text is 18 bytes long, well over the limit of 8, although its nesting is shallow.
  EXPECT_THROW((void)JsonReader::Parse(R"({"a": "long text"})", JsonLimits{.maxBytes = 8}), JsonError);
}

TEST(JsonRecords, LenientReadingSkipsOnlyTheBadMemberAndMatchesKeysIgnoringCase) {
  std::vector<std::string> skipped;
  JsonReadOptions options;
  options.ignoreKeyCase = true;
  options.skipBadMembers = true;
  // Paths use the declared spelling, so the text's jobs is reported as Jobs[0].pausable.
  options.onSkipped = [&](const JsonError& error) { skipped.push_back(error.path()); };
  auto entry = JsonReader::Read<Entry>(
      R"({"levelindex": 7, "Volume": "loud", "jobs": [{"id": "t", "pausable": 1}], "LEVELENTERED": 2})",
      options);
  EXPECT_EQ(entry.LevelIndex, 7);
  EXPECT_EQ(entry.LevelEntered, 2);
  EXPECT_FLOAT_EQ(entry.Volume, 0.1f);
  // The bad pausable costs only that member. The job itself stays in the list with its id.
  ASSERT_EQ(entry.Jobs.size(), 1u);
  EXPECT_EQ(entry.Jobs[0].id, "t");
  EXPECT_EQ(skipped, (std::vector<std::string>{"Volume", "Jobs[0].pausable"}));

  LogCapture log;
  options.onSkipped = nullptr;
  (void)JsonReader::Read<Entry>(R"({"Volume": "loud"})", options);
  // With no callback set, a skipped member is logged as an error instead of vanishing silently.
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
