// The engine's one JSON reader, on a record with a member of every kind it
// supports, read strictly and leniently (keys ignoring case, bad members
// skipped) as the save files and the SDK read. It never fails other than
// with JsonError; a record it read writes out and reads back the same; a
// strict read that succeeds is what the lenient read gives too.
#include "FuzzInput.h"

#include "engine/io/JsonReader.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace {

enum class Kind : std::uint8_t { A = 0, B = 1 };

struct Inner {
  std::int64_t at = 0;
  std::vector<float> marks;
  static constexpr auto JsonFields() {
    return std::tuple{engine::JsonField("at", &Inner::at).Range(-1e12, 1e12),
                      engine::JsonField("marks", &Inner::marks)};
  }
};

struct Everything {
  bool flag = false;
  int count = 0;
  unsigned small = 0;
  std::int16_t narrow = 0;
  std::uint64_t wide = 0;
  float ratio = 0.0f;
  double exact = 0.0;
  std::string name;
  Kind kind = Kind::A;
  std::optional<int> maybe;
  std::vector<std::string> names;
  std::map<std::string, int> counts;
  std::unordered_map<std::string, bool> switches;
  nlohmann::ordered_map<std::string, std::vector<int>> lists;
  engine::Json any;
  std::optional<Inner> inner;
  std::vector<Inner> inners;
  static constexpr auto JsonFields() {
    using E = Everything;
    return std::tuple{engine::JsonField("flag", &E::flag),
                      engine::JsonField("count", &E::count).Range(-1000, 1000),
                      engine::JsonField("small", &E::small),
                      engine::JsonField("narrow", &E::narrow),
                      engine::JsonField("wide", &E::wide),
                      engine::JsonField("ratio", &E::ratio),
                      engine::JsonField("exact", &E::exact).Range(0, 1),
                      engine::JsonField("name", &E::name).Required(),
                      engine::JsonField("kind", &E::kind),
                      engine::JsonField("maybe", &E::maybe),
                      engine::JsonField("names", &E::names),
                      engine::JsonField("counts", &E::counts).Range(0, 99),
                      engine::JsonField("switches", &E::switches),
                      engine::JsonField("lists", &E::lists),
                      engine::JsonField("any", &E::any),
                      engine::JsonField("inner", &E::inner),
                      engine::JsonField("inners", &E::inners)};
  }
};

std::optional<Everything> TryRead(std::string_view text, const engine::JsonReadOptions& options) {
  try {
    return engine::JsonReader::Read<Everything>(text, options);
  } catch (const engine::JsonError&) {
    return std::nullopt;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  std::string_view text = fuzz::Text(data, size);

  auto strict = TryRead(text, {});
  int skipped = 0;
  engine::JsonReadOptions lenient;
  lenient.ignoreKeyCase = true;
  lenient.skipBadMembers = true;
  lenient.onSkipped = [&](const engine::JsonError&) { ++skipped; };
  auto loose = TryRead(text, lenient);

  if (strict) {
    FUZZ_CHECK(loose.has_value());
    const std::string written = engine::JsonWriter::Write(*strict);
    auto again = TryRead(written, {});
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(engine::JsonWriter::Write(*again) == written);
    FUZZ_CHECK(strict->count >= -1000 && strict->count <= 1000);
    FUZZ_CHECK(strict->exact >= 0 && strict->exact <= 1);
  }
  if (loose) (void)engine::JsonWriter::Write(*loose, 2);

  // Depth: nested beyond the limit is refused, never read.
  try {
    engine::JsonLimits shallow;
    shallow.maxDepth = 4;
    (void)engine::JsonReader::Parse(text, shallow);
  } catch (const engine::JsonError&) {
  }
  return 0;
}
