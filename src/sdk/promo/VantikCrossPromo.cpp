#include "sdk/promo/VantikCrossPromo.h"

#include "engine/app/Deployment.h"
#include "engine/core/Log.h"
#include "engine/io/DataDirectory.h"
#include "engine/io/File.h"
#include "engine/net/HttpClient.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Background.h"
#include "sdk/promo/PictureSize.h"
#include "sdk/remote/PercentEncoding.h"
#include "sdk/remote/VantikRemoteConfig.h"

#include <span>

namespace VantikSpace {
namespace {

// An icon this many pixels or more on a side is not an icon.
constexpr int MaxIconSide = 1024;

// A name that stays in the folder: not empty, no separators, not "." or "..".
bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string StorePage(const std::string& appId) {
  std::string store = engine::Deployment::Current().storeUrl;
  while (!store.empty() && store.back() == '/') store.pop_back();
  return store + "/store/apps/details?id=" + PercentEncode(appId);
}

// Checks that the bytes are a picture of an icon's size, and caches it as
// PNG (JPEG is never asked for: cache names end in ".png"). Runs on a worker.
bool CacheIcon(const std::string& bytes, const std::filesystem::path& cachePath) {
  auto size = PictureSize(bytes);
  if (!size || size->x > MaxIconSide || size->y > MaxIconSide) return false;
  auto image =
      engine::DecodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!image || image->empty()) return false;
  auto png = engine::EncodePng(*image);
  if (png.empty()) return false;
  try {
    engine::File::WriteAtomic(cachePath,
                              std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const engine::FileError&) {
    return false;
  }
  return true;
}

}  // namespace

void VantikCrossPromo::Init() {
  if (_wasInitialized) return;
  _wasInitialized = true;
  if (!_instance) {
    auto& host = engine::SceneObject::Create(HostObjectName);
    engine::DontDestroyOnLoad(host);
    _instance = &host.AddComponent<VantikCrossPromo>();
  }
  _instance->StartRoutine([] { return PrepareRoutine(); }).Forget();
}

engine::Task<> VantikCrossPromo::PrepareRoutine() {
  const auto& configured = VantikRemoteConfig::crossPromoData;
  if (!configured || configured->cross_promo.empty()) co_return;
  _localPromoData = VantikCrossPromoData{configured->cross_promo};
  try {
    _promoFolderPath = engine::DataDirectory::Path() / FolderName;
    std::filesystem::create_directories(_promoFolderPath);
  } catch (const std::exception& e) {
    engine::Log::Error("[VantikCrossPromo] {}", e.what());
    co_return;
  }
  _remainingDownloads = 0;
  _isReadyToShow = false;

  auto& items = _localPromoData->cross_promo;
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto& item = items[i];
    item.store_url = StorePage(item.app_id);
    // An app_id that is no plain name never reaches a path: its icon stays remote.
    if (!PlainFileName(item.app_id)) continue;
    auto cachePath = _promoFolderPath / (item.app_id + ".png");
    if (engine::File::Exists(cachePath)) {
      item.icon = cachePath.string();
      continue;
    }
    ++_remainingDownloads;
    _instance->StartRoutine([&] { return Download(i, item.icon, cachePath); }).Forget();
  }
  co_await engine::WaitUntil([] { return _remainingDownloads == 0; });
  _isReadyToShow = true;
}

engine::Task<> VantikCrossPromo::Download(std::size_t item, std::string address,
                                          std::filesystem::path cachePath) {
  engine::HttpClient client;
  client.maxBodyBytes = MaxIconBytes;
  // Only http and https addresses are fetched; anything else fails unsent.
  engine::HttpResponse reply = co_await client.Download(address);
  bool cached = false;
  if (reply.Succeeded()) {
    auto check =
        engine::RunInBackground([bytes = std::move(reply.body), cachePath](engine::CancellationToken) {
          return CacheIcon(bytes, cachePath);
        });
    cached = co_await check;
  }
  if (cached && _localPromoData && item < _localPromoData->cross_promo.size())
    _localPromoData->cross_promo[item].icon = cachePath.string();
  --_remainingDownloads;
  if (cached && _remainingDownloads == 0) _isReadyToShow = true;
}

std::optional<VantikCrossPromoData> VantikCrossPromo::GetCrossPromoData() {
  if (!crossPromoAvailable()) return std::nullopt;
  return _localPromoData;
}

void VantikCrossPromo::ResetState() {
  _instance = nullptr;
  _wasInitialized = _isReadyToShow = false;
  _promoFolderPath.clear();
  _remainingDownloads = 0;
  _localPromoData.reset();
}

}  // namespace VantikSpace
