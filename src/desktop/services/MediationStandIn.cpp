/*
 * Plays an advert network with timers: requests change flags, and LaterCalls raises the callbacks
 * afterwards, apart from the reward, which Frame raises itself. A full-screen unit goes from
 * loading to loaded to showing, and showing uses up the load, so the unit must be loaded again
 * before the next show. Interstitial and rewarded adverts share the maps keyed by unit and the
 * single _showing slot. `fill` is read when a load ends or a show is tried, not when the load is
 * asked for.
 */
#include "desktop/services/MediationStandIn.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Redraw.h"

#include <cmath>

namespace desktop::services {

using VantikSpace::MediationAdInfo;
using VantikSpace::MediationError;

MediationStandIn::MediationStandIn()
    : _engine(&engine::Engine::Current()),
      _hook(_engine->AddHook(engine::FramePhase::Update, [this] { Frame(); })) {}

MediationStandIn::~MediationStandIn() {
  // The hook belongs to the engine it was added to, which may be gone.
  if (engine::Engine::Exists() && &engine::Engine::Current() == _engine) _engine->RemoveHook(_hook);
}

void MediationStandIn::InitializeSdk() {
  _later.After(StartTime, [this] {
    // Set before the event, so a handler that asks IsInitialized gets true.
    _initialized = true;
    OnSdkInitialized.Raise();
  });
}

MediationAdInfo MediationStandIn::Info(const std::string& adUnit, const std::string& format,
                                       double revenue) const {
  MediationAdInfo info;
  info.adUnitIdentifier = adUnit;
  info.format = format;
  info.networkName = NetworkName;
  info.networkPlacement = "desktop-" + adUnit;
  info.creativeIdentifier = "desktop-creative-" + std::to_string(_creatives);
  info.revenue = revenue;
  info.waterfall.name = "Desktop waterfall";
  // The simulated load time in milliseconds: 0.5 s gives 500.
  info.waterfall.latencyMillis = static_cast<std::int64_t>(LoadTime.count() * 1000);
  info.waterfall.networkResponses.push_back({NetworkName, "AD_LOADED", info.waterfall.latencyMillis, "", ""});
  return info;
}

MediationError MediationStandIn::Error(int code, const std::string& message, bool loadFailed) {
  MediationError error;
  error.code = code;
  error.message = message;
  error.text = "Error " + std::to_string(code) + ": " + message;
  error.waterfall.name = "Desktop waterfall";
  error.waterfall.latencyMillis = static_cast<std::int64_t>(LoadTime.count() * 1000);
  if (loadFailed)
    error.waterfall.networkResponses.push_back(
        {NetworkName, "FAILED_TO_LOAD", error.waterfall.latencyMillis, "NO_FILL", message});
  return error;
}

void MediationStandIn::Load(const std::string& adUnit, bool rewarded) {
  // A second request for a unit still loading is dropped, so the two get one answer between them.
  if (_loading[adUnit]) return;
  _loading[adUnit] = true;
  _later.After(LoadTime, [this, adUnit, rewarded] {
    // Cleared before either callback, so a handler may call Load again for the same unit, for
    // instance to retry after a failure.
    _loading[adUnit] = false;
    if (fill == Fill::NoFill) {
      CallbacksOf(rewarded).OnAdLoadFailed.Raise(adUnit, Error(204, "No fill", true));
      return;
    }
    // Also set ahead of its callback: a handler can show the advert straight away.
    _loaded[adUnit] = true;
    ++_creatives;
    CallbacksOf(rewarded).OnAdLoaded.Raise(Info(adUnit, rewarded ? "REWARDED" : "INTER", advertRevenue));
  });
}

bool MediationStandIn::Ready(const std::string& adUnit) const {
  // With no fill, nothing counts as loaded; what was loaded comes back with the fill.
  auto it = _loaded.find(adUnit);
  // One advert on screen makes every unit unready, whatever else is loaded.
  return fill != Fill::NoFill && it != _loaded.end() && it->second && !_showing;
}

void MediationStandIn::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
  Show(adUnit, placement, false);
}

void MediationStandIn::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
  Show(adUnit, placement, true);
}

void MediationStandIn::Show(const std::string& adUnit, const std::string& placement, bool rewarded) {
  auto info = Info(adUnit, rewarded ? "REWARDED" : "INTER", advertRevenue);
  info.placement = placement;
  // A failed show discards the load too, so the unit has to be loaded again. This includes a show
  // tried while another advert is up: it fails, and the advert on screen stays.
  if (!Ready(adUnit) || fill == Fill::Fail) {
    _loaded[adUnit] = false;
    _later.NextFrame([this, rewarded, info] {
      CallbacksOf(rewarded).OnAdDisplayFailed.Raise(Error(-23, "The advert failed to show", false), info);
    });
    return;
  }
  _loaded[adUnit] = false;
  _showing = Showing{info, rewarded, engine::Time().unscaledTime, false};
  engine::Redraw::Request();
  // Displayed comes before revenue, both in the same later frame. `info` is captured by value, so
  // closing the advert before then does not affect them.
  _later.NextFrame([this, rewarded, info] {
    CallbacksOf(rewarded).OnAdDisplayed.Raise(info);
    CallbacksOf(rewarded).OnAdRevenuePaid.Raise(info);
  });
}

int MediationStandIn::SecondsLeft() const {
  if (!_showing || _showing->watched) return 0;
  // Rounded up, so the number changes as each second ends: 1.2 s after showing, 3.8 s are left and
  // 4 is returned. The lower bound of 0 covers the time between the countdown running out and
  // Frame marking the advert as watched.
  double left = (Countdown - (engine::Time().unscaledTime - _showing->shownAt)).count();
  return std::max(0, static_cast<int>(std::ceil(left)));
}

void MediationStandIn::Close() {
  if (!_showing) return;
  // Copied because the slot is emptied now while OnAdHidden comes a frame later. Emptying it at
  // once also ends the countdown, so a rewarded advert closed early grants nothing.
  auto closed = *_showing;
  _showing.reset();
  engine::Redraw::Request();
  _later.NextFrame([this, closed] { CallbacksOf(closed.rewarded).OnAdHidden.Raise(closed.info); });
}

void MediationStandIn::Frame() {
  if (_showing && !_showing->watched) {
    if (engine::Time().unscaledTime - _showing->shownAt >= Countdown) {
      // Marked before the reward is raised, and tested above, so an advert grants its reward once.
      _showing->watched = true;
      if (_showing->rewarded) rewardedCallbacks.OnAdReceivedReward.Raise(_showing->info);
    }
    engine::Redraw::Request();  // the countdown moves
  }
  if (BannerVisible() && _banner.refresh && engine::Time().unscaledTime - _banner.loadedAt >= BannerRefresh) {
    // Takes the banner off screen until the new load ends. BannerVisible is then false, which also
    // keeps this branch from running again on the following frames.
    _banner.loaded = false;
    LoadBanner();
  }
}

void MediationStandIn::CreateBanner(const std::string& adUnit, std::uint32_t) {
  _banner.unit = adUnit;
  _banner.created = true;
  LoadBanner();
}

void MediationStandIn::LoadBanner() {
  // One load at a time. The running one reads _banner.unit when it ends, so it reports the unit
  // held by then.
  if (_banner.loading) return;
  _banner.loading = true;
  _later.After(LoadTime, [this] {
    _banner.loading = false;
    if (fill == Fill::NoFill) {
      bannerCallbacks.OnAdLoadFailed.Raise(_banner.unit, Error(204, "No fill", true));
      return;
    }
    _banner.loaded = true;
    _banner.loadedAt = engine::Time().unscaledTime;
    ++_creatives;
    auto info = Info(_banner.unit, "BANNER", bannerRevenue);
    bannerCallbacks.OnAdLoaded.Raise(info);
    engine::Redraw::Request();
    // A banner that loads while hidden is paid for when ShowBanner reveals it instead.
    if (_banner.visible) bannerCallbacks.OnAdRevenuePaid.Raise(info);
  });
}

void MediationStandIn::ShowBanner(const std::string& adUnit) {
  // Showing a visible banner again does nothing, so it is not paid for twice; after HideBanner,
  // the next show pays again.
  if (adUnit != _banner.unit || _banner.visible) return;
  _banner.visible = true;
  engine::Redraw::Request();
  if (_banner.loaded) {
    auto info = Info(_banner.unit, "BANNER", bannerRevenue);
    _later.NextFrame([this, info] { bannerCallbacks.OnAdRevenuePaid.Raise(info); });
  }
}

void MediationStandIn::HideBanner(const std::string& adUnit) {
  if (adUnit != _banner.unit) return;
  _banner.visible = false;
  engine::Redraw::Request();
}

void MediationStandIn::StopBannerAutoRefresh(const std::string& adUnit) {
  if (adUnit == _banner.unit) _banner.refresh = false;
}

void MediationStandIn::StartBannerAutoRefresh(const std::string& adUnit) {
  // The age of the banner keeps counting while refresh is off: a visible one older than
  // BannerRefresh is replaced on the next Frame.
  if (adUnit == _banner.unit) _banner.refresh = true;
}

void MediationStandIn::SetLocalExtraParameter(const std::string& adUnit, const std::string& key,
                                              const std::string& value) {
  extraParameters[adUnit][key] = value;
}

std::vector<VantikSpace::MediatedNetwork> MediationStandIn::AvailableMediatedNetworks() const {
  return {{NetworkName, "1.0.0.0", "1.0.0"}};
}

}  // namespace desktop::services
