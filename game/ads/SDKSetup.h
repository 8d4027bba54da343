// SDKSetup.h: the authored advertising set-up: which network serves each format, the SDK key
// and the unit identifiers (assets/Config/SDKSetup.json).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "game/ads/AdsTypes.h"
#include "sdk/AdMediation.h"

namespace slidegate {

/// One unit identifier.
struct AdUnitID {
    // The identifier as authored, kept as plain text with no check of its form.
    std::string AndroidID;

    // Returns a reference to the member, so a caller can edit the identifier in place.
    std::string& ID() { return AndroidID; }

    // The visitor decides what happens to each member: the loader passes a JsonReader, which fills
    // them from the file. One list therefore serves any visitor that takes a key and a reference.
    template <class V>
    void Fields(V& v) {
        // The key is part of the file format; renaming it here cuts existing files off from the
        // member.
        v("AndroidID", AndroidID);
    }
};

/// Several unit identifiers, tried in turn by a network that takes a list.
struct AdScheduleUnitID {
    // Order matters, since the entries are tried in turn.
    std::vector<std::string> AndroidID;

    // Gives the list itself, not a copy, so additions and removals change the set-up.
    std::vector<std::string>& CurrentPlatformID() { return AndroidID; }

    template <class V>
    void Fields(V& v) {
        v("AndroidID", AndroidID);
    }
};

// One identifier per format plus the SDK key. Each member is a nested object in the file, so the
// interstitial identifier sits at maxAdsSetup, interstitialAdUnitID, AndroidID.
struct MaxAdSetup {
    // Shares the AdUnitID shape although it is a key for the whole SDK and not for one advert
    // unit.
    AdUnitID sdkKey;
    AdUnitID interstitialAdUnitID;
    AdUnitID rewardedAdUnitID;
    AdUnitID bannerAdUnitID;
    AdUnitID collapsibleBannerAdUnitID;
    AdUnitID mrecAdUnitID;
    AdUnitID appOpenAdUnitID;

    // This and the accessors below unwrap the nested AndroidID and return it by reference; the
    // reference is valid only as long as this set-up lives.
    std::string& SDKKey() { return sdkKey.AndroidID; }
    std::string& InterstitialAdUnitID() { return interstitialAdUnitID.AndroidID; }
    std::string& RewardedAdUnitID() { return rewardedAdUnitID.AndroidID; }
    std::string& BannerAdUnitID() { return bannerAdUnitID.AndroidID; }
    std::string& CollapsibleBannerAdUnitID() { return collapsibleBannerAdUnitID.AndroidID; }
    std::string& MrecAdUnitID() { return mrecAdUnitID.AndroidID; }
    std::string& AppOpenAdUnitID() { return appOpenAdUnitID.AndroidID; }

    // A format added to the struct must be listed here too, or the loader will leave it at its
    // initial value.
    template <class V>
    void Fields(V& v) {
        v("sdkKey", sdkKey);
        v("interstitialAdUnitID", interstitialAdUnitID);
        v("rewardedAdUnitID", rewardedAdUnitID);
        v("bannerAdUnitID", bannerAdUnitID);
        v("collapsibleBannerAdUnitID", collapsibleBannerAdUnitID);
        v("mrecAdUnitID", mrecAdUnitID);
        v("appOpenAdUnitID", appOpenAdUnitID);
    }
};

/// Kept with the set-up for a second network; nothing in the running game reads it.
struct AdmobAdSetup {
    // Unlike MaxAdSetup, each format holds a list, so the same member name takes an array of
    // identifiers in the file here and a single string there.
    AdScheduleUnitID interstitialAdUnitID;
    AdScheduleUnitID rewardedAdUnitID;
    AdScheduleUnitID bannerAdUnitID;
    AdScheduleUnitID collapsibleBannerAdUnitID;
    AdScheduleUnitID mrecAdUnitID;
    AdScheduleUnitID appOpenAdUnitID;

    // These accessors expose the stored lists for editing; growing a list may invalidate
    // references to its elements.
    std::vector<std::string>& InterstitialAdUnitIDList() { return interstitialAdUnitID.AndroidID; }
    std::vector<std::string>& RewardedAdUnitIDList() { return rewardedAdUnitID.AndroidID; }
    std::vector<std::string>& BannerAdUnitIDList() { return bannerAdUnitID.AndroidID; }
    std::vector<std::string>& CollapsibleBannerAdUnitIDList() {
        return collapsibleBannerAdUnitID.AndroidID;
    }
    std::vector<std::string>& MrecAdUnitIDList() { return mrecAdUnitID.AndroidID; }
    std::vector<std::string>& AppOpenAdUnitIDList() { return appOpenAdUnitID.AndroidID; }

    template <class V>
    void Fields(V& v) {
        v("interstitialAdUnitID", interstitialAdUnitID);
        v("rewardedAdUnitID", rewardedAdUnitID);
        v("bannerAdUnitID", bannerAdUnitID);
        v("collapsibleBannerAdUnitID", collapsibleBannerAdUnitID);
        v("mrecAdUnitID", mrecAdUnitID);
        v("appOpenAdUnitID", appOpenAdUnitID);
    }
};

// The authored set-up as a loadable asset: identifiers grouped by network, and one network choice
// per format. The choices are independent, so a format can be switched off with NONE while its
// identifiers stay in place.
class SDKSetup : public sg::Asset {
  public:
    // The default name suits a set-up made in code; the loader passes the last part of the asset
    // path instead.
    explicit SDKSetup(std::string name = "SDKSetup") : sg::Asset(std::move(name)) {}

    MaxAdSetup maxAdsSetup;
    AdmobAdSetup admobAdsSetup;
    // GetAdsMediationType does not consult this value; it looks only at the per-format fields, so
    // changing this one alone leaves its answers as they were.
    AdsMediationType adsMediationType = AdsMediationType::MAX;
    // This and the other per-format fields start at MAX, so in a set-up made in code each format
    // counts as active until it is set to NONE.
    AdsMediationType interstitialAdsMediationType = AdsMediationType::MAX;
    AdsMediationType rewardedAdsMediationType = AdsMediationType::MAX;
    AdsMediationType bannerAdsMediationType = AdsMediationType::MAX;
    // May be written by name in the file: "BottomCenter" is entry 7 of the loader's position table
    // and reaches Fields as that number.
    sdk::BannerPosition maxBannerAdsPosition = sdk::BannerPosition::BottomCenter;
    AdsMediationType collapsibleBannerAdsMediationType = AdsMediationType::MAX;
    AdsMediationType mrecAdsMediationType = AdsMediationType::MAX;
    AdsMediationType appOpenAdsMediationType = AdsMediationType::MAX;

    // Runs after the loader has replaced names by numbers, so the enumeration members arrive here
    // as integers.
    template <class V>
    void Fields(V& v) {
        v("maxAdsSetup", maxAdsSetup);
        v("admobAdsSetup", admobAdsSetup);
        v("adsMediationType", adsMediationType);
        v("interstitialAdsMediationType", interstitialAdsMediationType);
        v("rewardedAdsMediationType", rewardedAdsMediationType);
        v("bannerAdsMediationType", bannerAdsMediationType);
        // The loader's name conversion looks for this exact key; rename both together, or a
        // position written as text will no longer be converted.
        v("maxBannerAdsPosition", maxBannerAdsPosition);
        v("collapsibleBannerAdsMediationType", collapsibleBannerAdsMediationType);
        v("mrecAdsMediationType", mrecAdsMediationType);
        v("appOpenAdsMediationType", appOpenAdsMediationType);
    }

    /// The network of that format; NONE for a value that is no format.
    AdsMediationType GetAdsMediationType(AdsType adsType) const;
    /// The format's network is not NONE.
    bool IsActiveAdsType(AdsType adsType) const;

    // Pass-throughs for the authoring tools.
    std::string& sdkKey_MAX() { return maxAdsSetup.SDKKey(); }
    // This and the accessors below reach through to the network's own struct and hold no copy, so
    // an edit made here is what Fields later visits.
    std::string& interstitialAdUnitID_MAX() { return maxAdsSetup.InterstitialAdUnitID(); }
    std::string& rewardedAdUnitID_MAX() { return maxAdsSetup.RewardedAdUnitID(); }
    std::string& bannerAdUnitID_MAX() { return maxAdsSetup.BannerAdUnitID(); }
    std::string& collapsibleBannerAdUnitID_MAX() { return maxAdsSetup.CollapsibleBannerAdUnitID(); }
    std::string& mrecAdUnitID_MAX() { return maxAdsSetup.MrecAdUnitID(); }
    std::string& appOpenAdUnitID_MAX() { return maxAdsSetup.AppOpenAdUnitID(); }
    // The ADMOB variants return whole lists where the MAX ones return a single string.
    std::vector<std::string>& interstitialAdUnitID_ADMOB() {
        return admobAdsSetup.InterstitialAdUnitIDList();
    }
    std::vector<std::string>& rewardedAdUnitID_ADMOB() {
        return admobAdsSetup.RewardedAdUnitIDList();
    }
    std::vector<std::string>& bannerAdUnitID_ADMOB() { return admobAdsSetup.BannerAdUnitIDList(); }
    std::vector<std::string>& collapsibleBannerAdUnitID_ADMOB() {
        return admobAdsSetup.CollapsibleBannerAdUnitIDList();
    }
    std::vector<std::string>& mrecAdUnitID_ADMOB() { return admobAdsSetup.MrecAdUnitIDList(); }
    std::vector<std::string>& appOpenAdUnitID_ADMOB() {
        return admobAdsSetup.AppOpenAdUnitIDList();
    }

    /// Reads "Config/SDKSetup"-style assets from JSON, where networks and the banner anchor may
    /// be written by name ("MAX", "BottomCenter") or number.
    static void RegisterLoader();
};

}  // namespace slidegate
