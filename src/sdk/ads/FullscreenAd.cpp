/*
 * Keeps one advert unit supplied with a loaded advert. Setup wires the mediation's callbacks to
 * the load flags, then leads into RetryRoutine, either directly or through BidWait once a header
 * bid has answered. The routine calls the kind's Fetch until OnLoaded sets fetched, which ends it;
 * a kind has to start a new routine after its advert has been used up.
 */
#include "sdk/ads/FullscreenAd.h"

#include "engine/task/Scheduler.h"
#include "sdk/VantikServices.h"
#include "sdk/ads/AdReports.h"
#include "sdk/ads/AdRevenue.h"
#include "sdk/ads/VantikAds.h"
#include "sdk/manager/VantikEvents.h"

namespace VantikSpace {
namespace {

// Each failed load adds this much to the retry delay, until it reaches the ceiling.
constexpr float DelayPerFailedLoad = 5;

}  // namespace

void FullscreenAd::Setup(const std::string& bidSlotId) {
  auto* host = VantikAds::adsInstance.Get();
  if (!host) return;
  auto& callbacks = Callbacks();
  callbacks.OnAdLoaded.Add(*host, [this](const MediationAdInfo& info) { OnLoaded(info); });
  callbacks.OnAdLoadFailed.Add(
      *host, [this](const std::string&, const MediationError& error) { OnLoadFailed(error); });
  callbacks.OnAdRevenuePaid.Add(*host, [this](const MediationAdInfo& info) { OnRevenuePaid(info); });
  callbacks.OnAdClicked.Add(*host, [this](const MediationAdInfo& info) { OnClicked(info); });
  SubscribeOwn(callbacks);

  // Without bidding nothing has to precede the first load. Otherwise loading waits for
  // bidAnswered, so the bid's parameter is already set on the unit when the routine first calls
  // Fetch.
  if (!VantikAds::_isBidderEnabled || bidSlotId.empty()) {
    StartRetryRoutine();
    return;
  }
  BidRequest request{BidRequest::Format::Video, 320, 480, bidSlotId};
  const std::string unit = adUnit;
  VantikAds::Run([this] { return BidWait(this); });
  VantikServices::HeaderBidding().LoadBid(
      request,
      [this, unit](const std::string& response) {
        VantikServices::Mediation().SetLocalExtraParameter(unit, "amazon_ad_response", response);
        bidAnswered = true;
      },
      [this, unit](const BidError& error) {
        // BidWait takes an empty text for success; the code and colon keep this one non-empty even
        // without a message. Code 3 with "no fill" gives "3: no fill".
        bidderError = std::to_string(error.code) + ": " + error.message;
        VantikServices::Mediation().SetLocalExtraParameter(unit, "amazon_ad_error", bidderError);
        bidAnswered = true;
      });
}

void FullscreenAd::StartRetryRoutine() {
  VantikAds::Run([this] { return RetryRoutine(this); });
}

engine::Task<> FullscreenAd::RetryRoutine(FullscreenAd* ad) {
  while (!ad->fetched) {
    // Fetch raises fetchCount, so a lone routine whose loads fail before the next pass waits 0, 5,
    // 10 s and so on. The ceiling is tested before the new value is set: with a ceiling of 12 the
    // delay still goes from 10 to 15, then stays there.
    if (ad->fetchDelay < VantikAds::timeBetweenFetch) ad->fetchDelay = DelayPerFailedLoad * ad->fetchCount;
    // A zero delay still waits a frame, so that a run of failures never spins.
    co_await engine::RealDelay(engine::Seconds{ad->fetchDelay});
    // Does nothing while a load is running or when another routine has already got an advert, so
    // overlapping routines do not double a load.
    ad->Fetch();
  }
}

engine::Task<> FullscreenAd::BidWait(FullscreenAd* ad) {
  co_await engine::WaitUntil([ad] { return ad->bidAnswered; });
  ad->StartRetryRoutine();
  if (ad->bidderError.empty())
    VantikEvents::SendEvent("amazon_" + ad->_prefix + "_loaded", "");
  else
    VantikEvents::SendEvent("amazon_" + ad->_prefix + "_error", ad->bidderError);
}

void FullscreenAd::OnLoaded(const MediationAdInfo& info) {
  fetching = false;
  fetched = true;
  fetchCount = 0;
  VantikEvents::SendAdEvent(EventName("loaded"), "", info.networkName, info.networkPlacement, info.revenue,
                            AdReports::LoadedContext(info), false);
  AdReports::SendWaterfallInfo("waterfall_info_" + EventName("loaded"), info);
}

void FullscreenAd::OnLoadFailed(const MediationError& error) {
  // Clearing this lets the routine's next Fetch through. No routine is started here, as the one
  // that waits for fetched is still looping.
  fetching = false;
  fetched = false;
  VantikEvents::SendAdEvent(EventName("not_loaded"), "", LoadFailedContext(error), false);
  AdReports::SendWaterfallErrorInfo("waterfall_info_" + EventName("not_loaded"), error);
  placement.clear();
}

void FullscreenAd::OnRevenuePaid(const MediationAdInfo& info) {
  VantikEvents::SendAdEvent(EventName("paid"), placement, info.networkName, info.networkPlacement,
                            info.revenue, AdReports::ClosedContext(placement, info), false);
  AdRevenue::OnFullscreenRevenuePaid(info);
}

void FullscreenAd::OnClicked(const MediationAdInfo& info) {
  VantikEvents::SendAdEvent(EventName("clicked"), "", info.networkName, info.networkPlacement, info.revenue,
                            AdReports::ClosedContext(placement, info), false);
}

void FullscreenAd::Reset() {
  adUnit.clear();
  fetching = fetched = bidAnswered = false;
  fetchDelay = fetchCount = 0;
  bidderError.clear();
  placement.clear();
}

}  // namespace VantikSpace
