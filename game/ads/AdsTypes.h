// AdsTypes.h: the ad formats, the networks that serve them and the places a reward is asked for.
#pragma once

#include <cstdint>
#include <string_view>

namespace slidegate {

/// The ad format. Its name travels as text in the revenue log line.
enum class AdsType : std::int32_t {
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    MREC = 3,
    APP_OPEN = 4,
    COLLAPSIBLE_BANNER = 5,
};

/// The network that serves a format; NONE switches the format off.
enum class AdsMediationType : std::int32_t {
    NONE = 0,
    MAX = 1,
    ADMOB = 2,
    IRONSOURCE = 3,
};

/// Where in the game a rewarded advert is asked for; its name is the placement text.
enum class GamePlacement : std::int32_t {
    BuySpell = 0,
    SpinWheel = 1,
    GoldShop = 2,
    Refill = 3,
    OutOfTime = 4,
};

/// "BANNER", "INTERSTITIAL", ...; a value outside the enumeration throws std::out_of_range.
std::string_view AdsTypeName(AdsType type);
/// "BuySpell", "SpinWheel", ...; a value outside the enumeration throws std::out_of_range.
std::string_view GamePlacementName(GamePlacement placement);

}  // namespace slidegate
