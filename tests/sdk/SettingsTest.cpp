// The identity and its mirror in "VantikSettings.json": which copy wins,
// what survives an emptied preference store, and files replaced whole.
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/FileWriter.h"
#include "engine/io/Preferences.h"
#include "sdk/SdkFixture.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/manager/VantikSettings.h"

#include <atomic>
#include <thread>

using namespace test;
using engine::Preferences;
using VantikSpace::VantikManager;

namespace {

struct Settings : SdkTest {
  std::filesystem::path File() const { return dataDirectory / "VantikSettings.json"; }
  // What the file holds once the saves queued for it are on the disk.
  std::string Read() const {
    engine::FileWriter::Shared().Flush();
    return engine::File::ReadAll(File());
  }
};

// Compared as exact text, so the order of the members and the form of the numbers (0.0, 0) count.
// A setting added to the file has to be added here too.
constexpr const char* Defaults =
    R"({"deviceId":"device-0","source":"","campaign":"","creative":"","tracker":"","externalDeviceId":"",)"
    R"("sourceAppId":"","offlineTime":0.0,"level":0,"stage":0,"trackingPopupShown":false,"registeredSKAD":false,)"
    R"("noads":false})";

TEST_F(Settings, FirstStartTakesTheDevicesIdentifierAndWritesItWithEverythingElseAtItsDefault) {
  device->specs.uniqueIdentifier = "device-0";
  StartSdk();
  EXPECT_EQ(Preferences::GetString("vantik_deviceId"), "device-0");
  EXPECT_EQ(VantikManager::deviceId, "device-0");
  EXPECT_EQ(Read(), Defaults);
  EXPECT_EQ(Preferences::GetInt("vantik_game_start_count"), 1);
  EXPECT_EQ(Preferences::GetInt("vantik_init_install_time"), StartUnixSeconds);
}

TEST_F(Settings, AnEmptiedPreferenceStoreGetsTheIdentityBackFromTheFile) {
  // Only the file exists at this first start, and the device offers a different identifier, so
  // "kept-id" can come from nowhere else. The values must reach both the manager and the
  // preferences.
  engine::File::WriteAtomic(
      File(), R"({"deviceId":"kept-id","source":"fb","campaign":"spring","creative":"c1","tracker":"t1",)"
              R"("externalDeviceId":"ext","sourceAppId":"app","offlineTime":12.5,"level":7,"stage":2,)"
              R"("trackingPopupShown":true,"registeredSKAD":false,"noads":true})");
  device->specs.uniqueIdentifier = "new-device";
  StartSdk();
  EXPECT_EQ(VantikManager::deviceId, "kept-id");
  EXPECT_EQ(VantikManager::source, "fb");
  EXPECT_EQ(VantikManager::campaign, "spring");
  EXPECT_EQ(VantikManager::externalDeviceId, "ext");
  EXPECT_TRUE(VantikManager::noAds);
  EXPECT_EQ(Preferences::GetInt("vantik_level"), 7);
  EXPECT_EQ(Preferences::GetInt("vantik_stage"), 2);
  EXPECT_FLOAT_EQ(Preferences::GetFloat("vantik_offlineTime"), 12.5f);
  EXPECT_EQ(Preferences::GetInt("vantik_trackingPopupShown"), 1);
  EXPECT_EQ(Preferences::GetInt("vantik_noads"), 1);
}

TEST_F(Settings, StoredPreferencesWinAndTheFileFollowsThemAtTheNextSave) {
  StartSdk();
  Close();
  // Written between two runs: the preferences of the first run are still in the data directory and
  // now disagree with the file.
  engine::File::WriteAtomic(File(), R"({"deviceId":"other","source":"elsewhere"})");
  Open();
  StartSdk();
  EXPECT_EQ(VantikManager::deviceId, "device-0");
  EXPECT_EQ(VantikManager::source, "");
  VantikSpace::VantikSettings::SaveSettings();
  // The explicit save writes the store's values back, so "other" and "elsewhere" are gone from the
  // file.
  EXPECT_EQ(Read(), Defaults);
}

TEST_F(Settings, AnOlderInstallKeepsItsInstallTimeAndVersionUnderTheNewKeys) {
  // The old keys must be stored before Init runs, so the run is opened by hand; StartSdk finds it
  // open and does not open another.
  Open();
  Preferences::SetInt("first_game_install_time", 1'500'000'000);
  Preferences::SetString("first_game_install_version", "0.9");
  StartSdk();
  EXPECT_EQ(Preferences::GetInt("vantik_init_install_time"), 1'500'000'000);
  EXPECT_EQ(Preferences::GetString("vantik_init_app_version"), "0.9");
  // The values move rather than being copied: the old keys must be gone. The first request and the
  // "app_start" event must already carry the old install time.
  EXPECT_FALSE(Preferences::HasKey("first_game_install_time"));
  EXPECT_FALSE(Preferences::HasKey("first_game_install_version"));
  EXPECT_NE(backend->Requests().front().target.find("&init_app_ver=0.9&init_ts=1500000000&"),
            std::string::npos);
  EXPECT_EQ(Payload("app_start")["init_ts"], 1'500'000'000);
}

TEST_F(Settings, ACorruptFileIsLoggedAndTheStoreStaysAsItWas) {
  // Well-formed JSON with a number where a string belongs, so it is the type that fails, not the
  // syntax.
  engine::File::WriteAtomic(File(), R"({"deviceId": 42})");
  engine::LogCapture log;
  StartSdk();
  EXPECT_EQ(log.Count("Error loading settings from JSON: "), 1);
  EXPECT_EQ(VantikManager::deviceId, "device-0");
}

TEST_F(Settings, ASaveThatFailsLeavesThePreviousFileWholeAndIsLogged) {
  StartSdk();
  // The start's own save is on the disk before the disk starts failing.
  engine::FileWriter::Shared().Flush();
  Preferences::SetInt("vantik_level", 9);
  // Fails only the rename of the settings file, the last step, when the new content has already
  // been written beside the old file.
  engine::File::SetFaultHook([](engine::FileStep step, const std::filesystem::path& target) {
    return engine::File::Fault{step == engine::FileStep::Rename && target.filename() == "VantikSettings.json",
                               false};
  });
  engine::LogCapture log;
  VantikSpace::VantikSettings::SaveSettings();
  // SaveSettings only queues the write. The flush makes it happen while the hook is still in
  // place; with the hook removed first, the save could succeed.
  engine::FileWriter::Shared().Flush();
  engine::File::SetFaultHook(nullptr);
  EXPECT_EQ(log.Count("Setting save exception: "), 1);
  // Still the start's content, with level 0 and not 9.
  EXPECT_EQ(Read(), Defaults);
  // Looks for temporary files left behind. The trailing dot in the searched name keeps the
  // settings file itself from matching.
  for (const auto& entry : std::filesystem::directory_iterator(dataDirectory))
    EXPECT_EQ(entry.path().filename().string().find("VantikSettings.json."), std::string::npos)
        << entry.path();
}

TEST_F(Settings, SavesSyncOffTheFrameAndALoadReadsWhatWasQueuedLast) {
  auto main = std::this_thread::get_id();
  // Atomic because the hook may run on the writer's thread while the test's own thread reads the
  // values.
  std::atomic<int> syncedOnMain = 0;
  std::atomic<bool> replaced = false;
  engine::File::SetFaultHook([&](engine::FileStep step, const std::filesystem::path& target) {
    bool ours =
        target.filename() == "VantikSettings.json" || target.filename().string().starts_with("GameConfig_");
    // Counts syncs of the settings and of the cached configuration made on the test's thread,
    // which is the one that runs the frames; there must be none.
    if (ours && step == engine::FileStep::Sync && std::this_thread::get_id() == main) ++syncedOnMain;
    if (target.filename() == "VantikSettings.json") {
      // A slow disk: the save is still queued when the load comes.
      if (step == engine::FileStep::CreateTemporary)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      if (step == engine::FileStep::Rename) replaced = true;
    }
    return engine::File::Fault{};
  });
  StartSdk();  // a new device: the identity is saved, the fetched configuration cached
  // The start's own save has to be finished before the flag is cleared, or its rename could set
  // the flag again and pass for the save below.
  engine::FileWriter::Shared().Flush();
  replaced = false;
  Preferences::SetInt("vantik_level", 4);
  VantikSpace::VantikSettings::SaveSettings();
  VantikSpace::VantikSettings::LoadSettings();
  // Read right after the load and before any other flush, so a true value means that the load
  // itself waited for the queued save, 50 ms delay included.
  bool replacedBeforeLoad = replaced;
  // The hook refers to this test's local variables, so it must be gone before they are.
  engine::File::SetFaultHook(nullptr);
  EXPECT_EQ(syncedOnMain, 0);
  EXPECT_TRUE(replacedBeforeLoad);
  EXPECT_NE(Read().find(R"("level":4)"), std::string::npos);
}

}  // namespace
