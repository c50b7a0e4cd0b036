// Attribution: with an application token from the configuration, the SDK
// starts the attribution library, learns where the install came from and
// stores it in the identity that every event carries, reports it as
// "conversion_data", and lets the campaign pick the advert timing. The same
// library hears of level ends and advert revenue. Main thread only.
#pragma once
#include "engine/core/Time.h"
#include "engine/io/JsonReader.h"
#include "engine/scene/Component.h"
#include "sdk/attribution/IAttribution.h"

#include <cstdint>
#include <map>
#include <string>

namespace VantikSpace {

// The context of "conversion_data"; peers read the members in this order.
struct AttributionRawData {
  std::string adid, network, adgroup, campaign, creative, clickLabel, trackerName, trackerToken, costType;
  double costAmount = 0;
  std::string costCurrency, fbInstallReferrer;
  std::int32_t tryCount = 0;

  static constexpr auto JsonFields() {
    using A = AttributionRawData;
    return std::tuple{engine::JsonField("adid", &A::adid),
                      engine::JsonField("network", &A::network),
                      engine::JsonField("adgroup", &A::adgroup),
                      engine::JsonField("campaign", &A::campaign),
                      engine::JsonField("creative", &A::creative),
                      engine::JsonField("clickLabel", &A::clickLabel),
                      engine::JsonField("trackerName", &A::trackerName),
                      engine::JsonField("trackerToken", &A::trackerToken),
                      engine::JsonField("costType", &A::costType),
                      engine::JsonField("costAmount", &A::costAmount),
                      engine::JsonField("costCurrency", &A::costCurrency),
                      engine::JsonField("fbInstallReferrer", &A::fbInstallReferrer),
                      engine::JsonField("tryCount", &A::tryCount)};
  }
};

// The install referrer's text, when the social network brought the install.
struct FbInstallReferrerData {
  std::string fb_install_referrer_publisher_platform;
  std::string fb_install_referrer_campaign_group_name;
  std::string fb_install_referrer_adgroup_name;

  static constexpr auto JsonFields() {
    using F = FbInstallReferrerData;
    return std::tuple{
        engine::JsonField("fb_install_referrer_publisher_platform",
                          &F::fb_install_referrer_publisher_platform),
        engine::JsonField("fb_install_referrer_campaign_group_name",
                          &F::fb_install_referrer_campaign_group_name),
        engine::JsonField("fb_install_referrer_adgroup_name", &F::fb_install_referrer_adgroup_name)};
  }
};

class VantikAttribution final : public engine::Component {
 public:
  static constexpr const char* HostObjectName = "[VantikAttribution]";
  // How long after the library's start the attribution is asked for.
  static constexpr engine::Seconds AttributionDelay{5.0};

  static inline engine::Ref<VantikAttribution> attributionInstance;

  // Starts attribution once per run (start-up calls it only with a token).
  static void Init();
  // A delivered attribution: stores the identity, reports it, applies the campaign's tier.
  static void SendAttributionToVantik(const AttributionInfo& attribution, std::int32_t tryCount);
  // Stores the identity once the SDK is initialised; a failure is swallowed.
  static void SendAttribution(std::string arttributtionSource, std::string attributionCampaign,
                              std::string attributionCreative, std::string attributionTrackerToken,
                              std::string attributionExternalDeviceId, std::string addGroup);
  // Another kind of attribution report: sends the text, stores source and campaign.
  static void SendConversionData(std::map<std::string, std::string> conversionDataDictionary,
                                 std::string conversionData);
  // The level-end event of the first token listed for `level`.
  static void LevelComplete(std::int32_t level);

  static void ResetState();

 private:
  static engine::Task<> SendAttributionRoutine();
  static engine::Task<> TryToGetAttribution();
  static engine::Task<> StoreAttribution(std::string source, std::string campaign, std::string creative,
                                         std::string tracker, std::string externalDeviceId,
                                         std::string sourceAppId);
  static engine::Task<> StoreConversionData(std::map<std::string, std::string> dictionary, std::string text);
  template <class Starter>
  static void Run(Starter&& start);
};

}  // namespace VantikSpace
