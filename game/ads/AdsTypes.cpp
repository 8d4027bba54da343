// AdsTypes.cpp: the names of the ad enumerations.
#include "game/ads/AdsTypes.h"

#include <stdexcept>
#include <string>

namespace slidegate {

// The switch has no default, so a compiler that checks enum switches can warn when a new format
// lacks a name. The views point at string literals and stay valid for the whole run.
std::string_view AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::BANNER:
            return "BANNER";
        case AdsType::INTERSTITIAL:
            return "INTERSTITIAL";
        case AdsType::REWARDED:
            return "REWARDED";
        case AdsType::MREC:
            return "MREC";
        case AdsType::APP_OPEN:
            return "APP_OPEN";
        case AdsType::COLLAPSIBLE_BANNER:
            return "COLLAPSIBLE_BANNER";
    }
    // Reached only by a number cast to the enum without a matching case; 9 gives the message
    // "AdsType 9".
    throw std::out_of_range("AdsType " + std::to_string(static_cast<int>(type)));
}

// The texts serve as placement names, so renaming one changes what is sent or logged under it.
std::string_view GamePlacementName(GamePlacement placement) {
    switch (placement) {
        case GamePlacement::BuySpell:
            return "BuySpell";
        case GamePlacement::SpinWheel:
            return "SpinWheel";
        case GamePlacement::GoldShop:
            return "GoldShop";
        case GamePlacement::Refill:
            return "Refill";
        case GamePlacement::OutOfTime:
            return "OutOfTime";
    }
    throw std::out_of_range("GamePlacement " + std::to_string(static_cast<int>(placement)));
}

}  // namespace slidegate
