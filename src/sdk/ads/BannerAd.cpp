/*
 * Sets up the banner once per run and tracks whether it is created and showing. InitializeBanner
 * starts BannerSetup, which waits for the SDK and the adverts, subscribes to the mediation's
 * events, and then creates the banner either directly or after a header bid has been answered. A
 * ShowBanner call that comes before creation is remembered and carried out by CreateBannerAd. The
 * static flags link these steps, so their order matters throughout.
 */
#include "sdk/ads/BannerAd.h"

#include "engine/task/Scheduler.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/VantikEvents.h"
#include "sdk/manager/VantikManager.h"
#include "sdk/remote/VantikRemoteConfig.h"

namespace VantikSpace {
namespace {

constexpr engine::Seconds DelayAfterStart{5.0};
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;

// Dumping the text as a JSON value adds the quotes and escapes special characters inside it.
std::string Quoted(const std::string& text) {
  return engine::JsonWriter::Dump(engine::Json(text));
}

// The click's context; "placement" comes twice, as peers read it.
std::string ClickedContext(const MediationAdInfo& info) {
  // Joined by hand because a JSON object built by key would keep just one of the two "placement"
  // members.
  return "{\"placement\":\"banner\",\"network\":" + Quoted(info.networkName) +
         ",\"ad_unit_identifier\":" + Quoted(info.adUnitIdentifier) +
         ",\"network_placement\":" + Quoted(info.networkPlacement) +
         ",\"creative_identifier\":" + Quoted(info.creativeIdentifier) +
         ",\"placement\":" + Quoted(info.placement) +
         ",\"revenue_cpm\":" + Quoted(AdReports::RevenueCpm(info.revenue)) + "}";
}

std::string PaidContext(const MediationAdInfo& info) {
  engine::Json context = engine::Json::object();
  context["placement"] = "banner";
  context["network"] = info.networkName;
  context["ad_unit_identifier"] = info.adUnitIdentifier;
  context["network_placement"] = info.networkPlacement;
  context["creative_identifier"] = info.creativeIdentifier;
  context["ad_info_placement"] = info.placement;
  context["revenue_cpm"] = AdReports::RevenueCpm(info.revenue);
  return engine::JsonWriter::Dump(context);
}

}  // namespace

// `use_banner_version_settings` chooses which of the two settings objects decides; the other one's
// flag is then ignored.
bool BannerAd::IsBannerEnabled() {
  if (VantikRemoteConfig::gameInternalSettings.use_banner_version_settings)
    return VantikRemoteConfig::adsInternalSettings.banner_enabled;
  return VantikRemoteConfig::gameInternalSettings.banner_enabled;
}

void BannerAd::SendBannerRemoteDisabledEvent() {
  if (!IsBannerEnabled()) VantikEvents::SendEvent("banner_disabled", "Banner disabled in remote config.");
}

void BannerAd::InitializeBanner() {
  // Without the "[Ads]" object the adverts have not started yet, and their
  // start runs the set-up itself: the once-per-run guard must not be spent.
  if (bannerInit || !VantikAds::adsInstance) return;
  // Set before the set-up starts, so a second call during its long wait cannot start another.
  bannerInit = true;
  VantikAds::Run([] { return BannerSetup(); });
}

engine::Task<> BannerAd::BannerSetup() {
  co_await engine::WaitUntil([] { return VantikManager::initialized && VantikAds::adsSdkInitialized; });
  co_await engine::RealDelay(DelayAfterStart);
  // Tested after the waits, since the state may have changed meanwhile. Leaving here keeps
  // bannerInit set, so the set-up is not tried again until ResetState.
  if (_bannerAdUnits.empty() || bannerShowing || VantikManager::noAds) co_return;
  // Subscribed before the banner is created, so that its first load events are not missed.
  Subscribe();

  const auto& units = VantikRemoteConfig::adsInternalSettings;
  if (VantikAds::_isBidderEnabled && !units.amazon_banner_id.empty()) {
    // A tablet without a tablet id of its own falls back to the phone's id and the 320×50 size
    // instead of 728×90.
    bool tablet = VantikServices::Mediation().IsTablet() && !units.amazon_banner_tablet_id.empty();
    BidRequest request{BidRequest::Format::Banner, tablet ? 728 : 320, tablet ? 90 : 50,
                       tablet ? units.amazon_banner_tablet_id : units.amazon_banner_id};
    // The callbacks carry their own copy, as they may run later, when ResetState could have
    // emptied the static field.
    const std::string unit = _bannerAdUnits;
    // The waiting task watches a flag rather than the callback itself, so it works whether the bid
    // is answered at once or later.
    VantikAds::Run([] { return FetchBidderBannerDelay(); });
    VantikServices::HeaderBidding().LoadBid(
        request,
        [unit](const std::string& response) {
          VantikServices::Mediation().SetLocalExtraParameter(unit, "amazon_ad_response", response);
          // Raised after the response is attached, because the flag lets the banner be created and
          // the bid must be in place by then.
          _isBidderBannerInitialized = true;
        },
        [unit](const BidError& error) {
          _bidderBannerError = std::to_string(error.code) + ": " + error.message;
          VantikServices::Mediation().SetLocalExtraParameter(unit, "amazon_ad_error", _bidderBannerError);
          // A failed bid raises the flag too; otherwise the banner would never be created.
          _isBidderBannerInitialized = true;
        });
  } else {
    CreateBannerAd();
  }
  // Sent on both paths; with a bid pending, the banner may not exist yet.
  VantikEvents::SendAdEvent("banner_init", "", "", true);
}

engine::Task<> BannerAd::FetchBidderBannerDelay() {
  co_await engine::WaitUntil([] { return _isBidderBannerInitialized; });
  CreateBannerAd();
  // An empty error text stands for a successful bid. The error callback always fills it, since its
  // text contains at least ": ".
  if (_bidderBannerError.empty())
    VantikEvents::SendEvent("amazon_banner_loaded", "");
  else
    VantikEvents::SendEvent("amazon_banner_error", _bidderBannerError);
}

void BannerAd::CreateBannerAd() {
  // Must come before the pending show: ShowBanner would otherwise just record the request again
  // and return.
  bannerInitialized = true;
  VantikServices::Mediation().CreateBanner(_bannerAdUnits, OpaqueWhite);
  if (showBannerWhenReady) {
    ShowBanner();
    showBannerWhenReady = false;
    bannerShowing = true;
  }
}

void BannerAd::ShowBanner() {
  // Before creation the request is only noted; the no-ads, remote and already-showing checks run
  // when it is carried out.
  if (!bannerInitialized) {
    showBannerWhenReady = true;
    return;
  }
  if (VantikManager::noAds || VantikRemoteConfig::adsConfig.disable_banner || bannerShowing) return;
  VantikServices::Mediation().ShowBanner(_bannerAdUnits);
  bannerShowing = true;
}

// The event and the mediation call happen only for a banner that is showing, so repeated calls
// send nothing more.
void BannerAd::HideBanner() {
  if (bannerInitialized && bannerShowing) {
    VantikEvents::SendAdEvent("banner_hide", "", "", true);
    VantikServices::Mediation().HideBanner(_bannerAdUnits);
  }
  bannerShowing = false;
}

// Has no effect unless a banner is showing, and the request is not remembered for later; the same
// holds for starting.
void BannerAd::StopBannerAutoRefresh() {
  if (bannerInitialized && bannerShowing) VantikServices::Mediation().StopBannerAutoRefresh(_bannerAdUnits);
}

void BannerAd::StartBannerAutoRefresh() {
  if (bannerInitialized && bannerShowing) VantikServices::Mediation().StartBannerAutoRefresh(_bannerAdUnits);
}

// Dereferences adsInstance, which must therefore exist; InitializeBanner checks it before starting
// the set-up.
void BannerAd::Subscribe() {
  auto& host = *VantikAds::adsInstance;
  auto& callbacks = VantikServices::Mediation().bannerCallbacks;
  callbacks.OnAdLoadFailed.Add(host, [](const std::string&, const MediationError& error) {
    VantikEvents::SendAdEvent("banner_not_loaded", "", AdReports::SerializeErrorData(error), true);
    AdReports::SendWaterfallErrorInfo("waterfall_info_banner_not_loaded", error);
  });
  callbacks.OnAdClicked.Add(host, [](const MediationAdInfo& info) {
    VantikEvents::SendAdEvent("banner_clicked", "", info.networkName, info.networkPlacement, info.revenue,
                              ClickedContext(info), true);
  });
  // One payment sends both a shown and a paid event, then goes to attribution and analytics
  // without passing OnFullscreenRevenuePaid, so it does not count towards the ten.
  callbacks.OnAdRevenuePaid.Add(host, [](const MediationAdInfo& info) {
    VantikEvents::SendAdEvent("banner_shown", "banner", info.networkName, info.networkPlacement, info.revenue,
                              "", true);
    VantikEvents::SendAdEvent("banner_paid", "banner", info.networkName, info.networkPlacement, info.revenue,
                              PaidContext(info), false);
    AdRevenue::SendAdRevenueAttribution(info);
    AdRevenue::ReportToAnalytics(info);
  });
}

// Clearing bannerInit is what allows a new set-up. The banner unit is emptied as well and must be
// set again before then, or BannerSetup ends early.
void BannerAd::ResetState() {
  _bannerAdUnits.clear();
  bannerInit = showBannerWhenReady = bannerInitialized = bannerShowing = false;
  _isBidderBannerInitialized = false;
  _bidderBannerError.clear();
}

}  // namespace VantikSpace
