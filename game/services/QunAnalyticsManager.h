// QunAnalyticsManager.h: the advertising events and impression revenue the game reports.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/ImpressionData.h"

namespace slidegate {

/// Placed in the start scene and kept across scene loads; the first copy wins. Every event
/// goes through QunFirebaseManager, so none is sent before analytics is ready.
class QunAnalyticsManager : public sg::Component {
  public:
    static constexpr std::string_view kAdInterClick = "ad_inter_click";
    static constexpr std::string_view kAdInterLoad = "ad_inter_load";
    static constexpr std::string_view kAdInterShow = "ad_inter_show";
    static constexpr std::string_view kAdInterFail = "ad_inter_fail";
    static constexpr std::string_view kAdsRewardClick = "ads_reward_click";
    static constexpr std::string_view kAdsRewardLoadSuccess = "ads_reward_loadsuccess";
    static constexpr std::string_view kAdsRewardShow = "ads_reward_show";
    static constexpr std::string_view kAdsRewardFail = "ads_reward_fail";
    static constexpr std::string_view kAdsRewardComplete = "ads_reward_complete";
    static constexpr std::string_view kAdImpression = "ad_impression";
    static constexpr std::string_view kSessionStart = "session_start_";

    /// The manager, or nullptr before one is created.
    static QunAnalyticsManager* Instance() { return instance.get(); }

    /// "ad_impression" with the record's platform, source, unit, format and revenue, and
    /// "currency" always "USD".
    static void TrackAdImpression(const ImpressionData& impressionData);
    /// Counts impressions of the "REWARDED" or "INTER" format (any other: nothing) and, at the
    /// 5th, 15th, 30th, 50th and 100th, adds this impression's revenue to the format's total
    /// and sends the total with the milestone event.
    static void TrackLocalAdImpression(std::string_view adFormat,
                                       const ImpressionData& impressionData);

    void TrackAdsInterstitial_ClickOnButton();
    void TrackAdsInterstitial_LoadedSuccess();
    void TrackAdsInterstitial_ShowSuccess();
    void TrackAdsInterstitial_ShowFail();
    void TrackAdsReward_ClickOnButton();
    void TrackAdsReward_LoadSuccess();
    void TrackAdsReward_StartShow();
    void TrackAdsReward_ShowFail();
    /// "ads_reward_complete" with the text parameter "placement".
    void TrackAdsReward_ShowCompleted(const std::string& placement);
    /// "session_start_" + id.
    void TrackSessionStart(int id);
    /// "map" + map + "_completed".
    void TrackEventMapComplete(int map);

    void Awake() override;

  private:
    static inline sg::Ref<QunAnalyticsManager> instance;
};

}  // namespace slidegate
