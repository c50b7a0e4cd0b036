/*
 * Moves values between the preference store, the settings file and the manager's static fields.
 * LoadSettings and SaveSettings both need VantikManager::vantikSavePath to be set beforehand.
 * Loading fills the store alone, while saving copies from the store through vantikSavedSettings to
 * the file, so a change must reach the store before SaveSettings runs. The start count and the
 * install keys are not part of the file and do not come back with a restore.
 */
#include "sdk/manager/VantikSettings.h"

#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "sdk/manager/PreferenceKeys.h"
#include "sdk/manager/VantikManager.h"

#include <limits>

namespace VantikSpace {

namespace Keys = PreferenceKeys;
using engine::Preferences;

void VantikSettings::LoadSettings() {
  const auto& path = VantikManager::vantikSavePath;
  try {
    // A save still queued for the file is the newest copy.
    engine::FileWriter::Shared().Wait(path);
    auto text = engine::File::ReadIfExists(path);
    if (!text) return;
    auto json = engine::JsonReader::Parse(*text);
    // Filled completely before the first write to the store, so text that fails to parse throws
    // while the store is still untouched.
    VantikSavedSettings saved;
    engine::JsonReader::FromJson(json, saved);
    // The key's presence decides, not its value: even an empty stored identifier keeps the file
    // from being applied. A file that holds just null has nothing to restore.
    if (json.is_null() || Preferences::HasKey(Keys::DeviceId)) return;
    Preferences::SetString(Keys::DeviceId, saved.deviceId);
    Preferences::SetString(Keys::Source, saved.source);
    Preferences::SetString(Keys::Campaign, saved.campaign);
    Preferences::SetString(Keys::Creative, saved.creative);
    Preferences::SetString(Keys::Tracker, saved.tracker);
    Preferences::SetString(Keys::ExternalDeviceId, saved.externalDeviceId);
    Preferences::SetString(Keys::SourceAppId, saved.sourceAppId);
    Preferences::SetFloat(Keys::OfflineTime, saved.offlineTime);
    Preferences::SetInt(Keys::Level, saved.level);
    Preferences::SetInt(Keys::Stage, saved.stage);
    Preferences::SetInt(Keys::TrackingPopupShown, saved.trackingPopupShown ? 1 : 0);
    Preferences::SetInt(Keys::RegisteredSKAD, saved.registeredSKAD ? 1 : 0);
    Preferences::SetInt(Keys::NoAds, saved.noads ? 1 : 0);
    Preferences::Save();
  } catch (const std::exception& e) {
    engine::Log::Error("Error loading settings from JSON: {}", e.what());
  }
}

void VantikSettings::SaveSettings() {
  Preferences::Save();
  auto& record = VantikManager::vantikSavedSettings;
  // Created by the first save and refilled by each later one, so a value set directly on the
  // record is lost. A new member needs a line here, one in LoadSettings and one in JsonFields to
  // survive the round trip.
  if (!record) record.emplace();
  record->deviceId = Preferences::GetString(Keys::DeviceId);
  record->source = Preferences::GetString(Keys::Source);
  record->campaign = Preferences::GetString(Keys::Campaign);
  record->creative = Preferences::GetString(Keys::Creative);
  record->tracker = Preferences::GetString(Keys::Tracker);
  record->externalDeviceId = Preferences::GetString(Keys::ExternalDeviceId);
  record->sourceAppId = Preferences::GetString(Keys::SourceAppId);
  record->offlineTime = Preferences::GetFloat(Keys::OfflineTime, 0);
  record->level = Preferences::GetInt(Keys::Level, 0);
  record->stage = Preferences::GetInt(Keys::Stage, 0);
  // Flags are kept as integers; 1 reads as true, anything else or a missing key as false.
  record->trackingPopupShown = Preferences::GetInt(Keys::TrackingPopupShown, 0) == 1;
  record->registeredSKAD = Preferences::GetInt(Keys::RegisteredSKAD, 0) == 1;
  record->noads = Preferences::GetInt(Keys::NoAds, 0) == 1;
  // Replaced whole on the writer's thread, in order with the game's own
  // saves, so that a crash mid-write leaves the old identity in place and the
  // frame never waits for the disk.
  engine::FileWriter::Shared().Write(
      VantikManager::vantikSavePath, engine::JsonWriter::Write(*record),
      [](const std::string& error) { engine::Log::Error("Setting save exception: {}", error); });
}

bool VantikSettings::CheckSource() {
  return Preferences::GetString(Keys::Source).empty();
}

std::int32_t VantikSettings::IncreaseGameStartSessionCount() {
  int count = Preferences::GetInt(Keys::GameStartCount, 0);
  // The first start finds no key and returns 1. At the largest int the count stays put, since
  // incrementing it would be signed overflow.
  if (count < std::numeric_limits<int>::max()) ++count;
  Preferences::SetInt(Keys::GameStartCount, count);
  Preferences::Save();
  return count;
}

void VantikSettings::MigrateFirstGameInstallKeys() {
  // An old value replaces a current one if both exist. Deleting the old key afterwards makes a
  // second run find nothing to move.
  if (Preferences::HasKey(Keys::OldInstallVersion)) {
    Preferences::SetString(Keys::InitAppVersion, Preferences::GetString(Keys::OldInstallVersion));
    Preferences::DeleteKey(Keys::OldInstallVersion);
  }
  if (Preferences::HasKey(Keys::OldInstallTime)) {
    Preferences::SetInt(Keys::InitInstallTime, Preferences::GetInt(Keys::OldInstallTime, 0));
    Preferences::DeleteKey(Keys::OldInstallTime);
  }
  Preferences::Save();
}

void VantikSettings::InitializeFirstGameInstallTime() {
  if (Preferences::HasKey(Keys::InitInstallTime)) return;
  Preferences::SetInt(Keys::InitInstallTime, VantikManager::CurrentTimestampInSeconds());
  Preferences::Save();
}

// Has to follow InitializeFirstGameInstallTime, or the first start would read 0 as the install
// time.
void VantikSettings::LoadFirstTimeInstallInfo() {
  VantikManager::firstGameInstallAppVersion = Preferences::GetString(Keys::InitAppVersion);
  VantikManager::firstGameInstallTime = Preferences::GetInt(Keys::InitInstallTime, 0);
}

void VantikSettings::InitializeFirstGameInstallVersion(const std::string& appVersion) {
  VantikManager::firstGameInstallAppVersion = appVersion;
  if (!Preferences::HasKey(Keys::InitAppVersion)) Preferences::SetString(Keys::InitAppVersion, appVersion);
  Preferences::Save();
}

}  // namespace VantikSpace
