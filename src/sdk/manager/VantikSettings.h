// Who the player is and what they did, kept in the preference store under
// "vantik_" keys, with the identity and attribution mirrored into
// "VantikSettings.json" in the data directory: an emptied preference store
// gets them back from the file at the next start.
#pragma once
#include "engine/io/JsonReader.h"

#include <cstdint>
#include <string>

namespace VantikSpace {

// The settings file's one compact JSON object; stored files rely on the
// member names and their order.
struct VantikSavedSettings {
  std::string deviceId;
  std::string source;
  std::string campaign;
  std::string creative;
  std::string tracker;
  std::string externalDeviceId;
  std::string sourceAppId;
  float offlineTime = 0;  // seconds
  std::int32_t level = 0;
  std::int32_t stage = 0;
  bool trackingPopupShown = false;
  bool registeredSKAD = false;
  bool noads = false;

  static constexpr auto JsonFields() {
    using S = VantikSavedSettings;
    return std::tuple{engine::JsonField("deviceId", &S::deviceId),
                      engine::JsonField("source", &S::source),
                      engine::JsonField("campaign", &S::campaign),
                      engine::JsonField("creative", &S::creative),
                      engine::JsonField("tracker", &S::tracker),
                      engine::JsonField("externalDeviceId", &S::externalDeviceId),
                      engine::JsonField("sourceAppId", &S::sourceAppId),
                      engine::JsonField("offlineTime", &S::offlineTime),
                      engine::JsonField("level", &S::level),
                      engine::JsonField("stage", &S::stage),
                      engine::JsonField("trackingPopupShown", &S::trackingPopupShown),
                      engine::JsonField("registeredSKAD", &S::registeredSKAD),
                      engine::JsonField("noads", &S::noads)};
  }
};

class VantikSettings {
 public:
  static constexpr std::string_view FileName = "VantikSettings.json";

  // Copies the settings file into the preference store, unless the store
  // already holds a device identifier (then the store wins). A missing file
  // is normal; a corrupt one is logged and changes nothing.
  static void LoadSettings();
  // Flushes the preference store and replaces the settings file with the
  // mirrored keys. A failed write is logged; the store stays the truth.
  static void SaveSettings();
  // True while no attribution source is stored.
  [[nodiscard]] static bool CheckSource();

  // The install keys, in the order the start runs them.
  // The start count, this start included.
  static std::int32_t IncreaseGameStartSessionCount();
  // Moves the keys of older builds to the current ones.
  static void MigrateFirstGameInstallKeys();
  // Stores the install time (now) on the first start.
  static void InitializeFirstGameInstallTime();
  // The install version and time, into the manager.
  static void LoadFirstTimeInstallInfo();
  // Stores the install version once start-up has finished, if none is stored.
  static void InitializeFirstGameInstallVersion(const std::string& appVersion);
};

}  // namespace VantikSpace
