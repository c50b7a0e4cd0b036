// The advert placements the game asks for. A placement's prefix says which
// kind of advert it is (IAdsService::REWARDED_PREFIX, INTERSTITIAL_PREFIX).
#pragma once

namespace Quibbel::Utility::Constants::AdPlacementConstants {

// The ticket-refill and level-failed popups' "watch an advert" offers.
inline constexpr const char* REWARDED_REFILL = "rew_refill";
// Between stages and after a won level, announced by the countdown popup.
inline constexpr const char* INTERSTITIAL_GAMEPLAY = "int_gameplay";

}  // namespace Quibbel::Utility::Constants::AdPlacementConstants
