// SDKSetup.cpp: the format-to-network lookups and the set-up file's loader.
#include "game/ads/SDKSetup.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/record/Fields.h"

namespace slidegate {
namespace {

// Reads the advertising set-up from JSON and answers which network serves a format. Load parses
// the file, rewrites names into numbers in the parsed tree, and only then lets SDKSetup::Fields
// read the members; a failure at any of these steps logs an error and yields no set-up. A name's
// index in these tables becomes the stored number, so "ADMOB" turns into 2 and reordering a table
// changes what existing files mean.
constexpr std::array<std::string_view, 4> kNetworks = {"NONE", "MAX", "ADMOB", "IRONSOURCE"};
constexpr std::array<std::string_view, 9> kPositions = {
    "TopLeft",     "TopCenter",  "TopRight",     "Centered",   "CenterLeft",
    "CenterRight", "BottomLeft", "BottomCenter", "BottomRight"};

/// Turns a name written for an enumeration member into its number; false for an unknown name.
template <std::size_t N>
bool ByName(sg::Json& value, const std::array<std::string_view, N>& names) {
    // A value that is not text, such as a number, passes untouched; its type is checked later by
    // the reader.
    if (!value.is_string()) return true;
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] != value.get<std::string>()) continue;
        value = static_cast<int>(i);
        return true;
    }
    return false;
}

std::shared_ptr<SDKSetup> Load(const std::filesystem::path& file, const std::string& assetPath) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing without exceptions gives a discarded value for bad or empty text, so an unreadable
    // file also ends in the error below.
    sg::Json json = sg::Json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        sg::Log::Error("Ad set-up " + file.string() + " is not a JSON object");
        return nullptr;
    }
    // Only top-level members are converted, chosen by key: a new network field must end in
    // "MediationType" to be writable by name.
    for (auto& [key, value] : json.items()) {
        const bool known = key == "maxBannerAdsPosition"    ? ByName(value, kPositions)
                           : key.ends_with("MediationType") ? ByName(value, kNetworks)
                                                            : true;
        if (!known) {
            sg::Log::Error("Ad set-up " + file.string() + ": \"" + key + "\" has no member " +
                           value.dump());
            return nullptr;
        }
    }
    // The asset is named after the last path part: "Config/SDKSetup" gives "SDKSetup". Without a
    // slash, rfind's npos plus 1 wraps to 0 and the whole path is kept.
    auto setup = std::make_shared<SDKSetup>(assetPath.substr(assetPath.rfind('/') + 1));
    sg::JsonReader reader(json);
    setup->Fields(reader);
    if (!reader.BadMembers().empty()) {
        sg::Log::Error("Ad set-up " + file.string() + ": \"" + reader.BadMembers().front() +
                       "\" has the wrong type");
        return nullptr;
    }
    return setup;
}

}  // namespace

AdsMediationType SDKSetup::GetAdsMediationType(AdsType adsType) const {
    switch (adsType) {
        case AdsType::BANNER:
            return bannerAdsMediationType;
        case AdsType::INTERSTITIAL:
            return interstitialAdsMediationType;
        case AdsType::REWARDED:
            return rewardedAdsMediationType;
        case AdsType::MREC:
            return mrecAdsMediationType;
        case AdsType::APP_OPEN:
            return appOpenAdsMediationType;
        case AdsType::COLLAPSIBLE_BANNER:
            return collapsibleBannerAdsMediationType;
    }
    // Reached by a number cast to AdsType that matches no case.
    return AdsMediationType::NONE;
}

bool SDKSetup::IsActiveAdsType(AdsType adsType) const {
    return GetAdsMediationType(adsType) != AdsMediationType::NONE;
}

void SDKSetup::RegisterLoader() {
    sg::Assets::RegisterLoader<SDKSetup>({"json"}, Load);
}

}  // namespace slidegate
