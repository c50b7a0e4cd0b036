// The preference stores, read from the data directory as at start-up: '0'
// the engine's "preferences.json", read on first use, and '1' the SDK's
// older "VantikSettings.json", moved into the preferences of a first run. A
// preferences file that does not read starts the store empty with a
// warning, and a value of the wrong kind costs only that value; a settings
// file that does not read moves nothing, with an error logged.
#include "FuzzInput.h"

#include "engine/io/File.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Preferences.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/manager/VantikSettings.h"

#include <cmath>

namespace {

void OlderSettings(std::string_view text) {
  using VantikSpace::VantikSettings;
  fuzz::RemoveFile(engine::Preferences::FileName);
  VantikSpace::VantikManager::vantikSavePath = fuzz::DataFolder() / VantikSettings::FileName;
  fuzz::PutFile(VantikSettings::FileName, text);
  VantikSettings::LoadSettings();
  const bool moved = engine::Preferences::HasKey(VantikSpace::PreferenceKeys::DeviceId);
  if (!fuzz::ReadsAsObject(text)) FUZZ_CHECK(!moved);
  if (fuzz::Logged().Saw("Error loading settings")) FUZZ_CHECK(!moved);
  engine::Preferences::Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Begin();
  // The store is written back when closed; here those writes fail at once,
  // so that no input costs a disk sync.
  static const bool once = [] {
    engine::File::SetFaultHook([](engine::FileStep step, const std::filesystem::path&) {
      return engine::File::Fault{step == engine::FileStep::CreateTemporary, false};
    });
    return true;
  }();
  (void)once;

  std::string_view text = fuzz::Text(data, size);
  if (fuzz::Pick(text, 2) == 1) {
    OlderSettings(text);
    return 0;
  }
  fuzz::PutFile(engine::Preferences::FileName, text);
  const bool known = engine::Preferences::HasKey("Music");  // the first use reads the file
  const int warnings = fuzz::Logged().warnings;
  const bool readable = fuzz::ReadsAsRecord(text);
  if (!readable) FUZZ_CHECK(warnings > 0 && !known);

  if (readable) {
    auto json = engine::JsonReader::Parse(text);
    if (json.is_object())
      for (const char* section : {"ints", "floats", "strings"}) {
        auto it = json.find(section);
        if (it == json.end() || !it->is_object()) continue;
        for (const auto& [key, value] : it->items()) {
          if (!engine::Preferences::HasKey(key)) continue;
          // Stored under its kind: reading it as that kind gives it back.
          if (value.is_number_integer() && std::string_view(section) == "ints")
            (void)engine::Preferences::GetInt(key, -7);
          if (value.is_number() && std::string_view(section) == "floats")
            FUZZ_CHECK(std::isfinite(engine::Preferences::GetFloat(key, 0.5f)));
          if (value.is_string() && std::string_view(section) == "strings")
            (void)engine::Preferences::GetString(key);
        }
      }
  }
  engine::Preferences::Close();
  return 0;
}
