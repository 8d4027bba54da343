// QunAnalyticsManager.cpp: event names and parameters, and the impression milestones.
#include "game/services/QunAnalyticsManager.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/services/QunFirebaseManager.h"

namespace slidegate {
namespace {

// Turns advert, session and map happenings into named analytics events and hands them to
// QunFirebaseManager; without that manager the event is dropped. Methods that send a bare name go
// through Log, while those with parameters ask for the manager themselves. Only
// TrackLocalAdImpression keeps numbers between calls, and it holds its counts and revenue totals
// in sg::Prefs, not in this component.
constexpr std::array<std::int32_t, 5> kMilestones = {5, 15, 30, 50, 100};

// One row per ad format. The format is matched against the caller's text, the next two fields name
// the stored counter and total, and the last two shape the event: "ad_inters_show_count_" at count
// 15 becomes "ad_inters_show_count_15".
struct MilestoneKeys {
    std::string_view format, countKey, revenueKey, eventPrefix, parameterName;
};

// The parameter names cross over between the two formats; that is what the dashboards read.
constexpr std::array<MilestoneKeys, 2> kMilestoneKeys = {{
    {"REWARDED", "ad_rewarded_count", "ad_rewarded_revenue", "ad_rewarded_show_count_",
     "revenue_inters"},
    {"INTER", "ad_inters_count", "ad_inters_revenue", "ad_inters_show_count_", "revenue_reward"},
}};

// A manager that exists but is not ready yet drops the event too, through the check inside
// LogFirebaseEvent.
void Log(std::string_view eventName) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->LogFirebaseEvent(std::string(eventName));
}

}  // namespace

void QunAnalyticsManager::Awake() {
    if (instance && instance.get() != this) {
        sg::Destroy(node());
        return;
    }
    instance = this;
    sg::Engine::Current().DontDestroyOnLoad(node());
}

void QunAnalyticsManager::TrackAdImpression(const ImpressionData& impressionData) {
    QunFirebaseManager* firebase = QunFirebaseManager::Instance();
    if (!firebase) return;
    firebase->LogFirebaseEvent(std::string(kAdImpression),
                               {
                                   {"ad_platform", impressionData.ad_platform},
                                   {"ad_source", impressionData.ad_source},
                                   {"ad_unit_name", impressionData.ad_unit_name},
                                   {"ad_format", impressionData.ad_format},
                                   {"value", impressionData.ad_revenue},
                                   {"currency", std::string("USD")},
                               });
}

void QunAnalyticsManager::TrackLocalAdImpression(std::string_view adFormat,
                                                 const ImpressionData& impressionData) {
    auto keys = std::find_if(kMilestoneKeys.begin(), kMilestoneKeys.end(),
                             [adFormat](const MilestoneKeys& k) { return k.format == adFormat; });
    // The match is exact and case-sensitive, so "inter" finds no row and nothing is counted.
    if (keys == kMilestoneKeys.end()) return;
    const std::int32_t count = sg::Prefs::GetInt(keys->countKey, 0) + 1;
    // The count is stored before the milestone test, so impressions between milestones still move
    // it on; after 5, the next event comes ten impressions later, at 15.
    sg::Prefs::SetInt(keys->countKey, count);
    if (std::find(kMilestones.begin(), kMilestones.end(), count) == kMilestones.end()) return;
    const float revenue =
        sg::Prefs::GetFloat(keys->revenueKey, 0) + static_cast<float>(impressionData.ad_revenue);
    // Only milestone impressions enter the total: 0.02 on the 5th and 0.03 on the 15th make the
    // second event carry 0.05. It is saved even when there is no manager to send it, so the next
    // milestone still includes this revenue.
    sg::Prefs::SetFloat(keys->revenueKey, revenue);
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->LogFirebaseEvent(std::string(keys->eventPrefix) + std::to_string(count),
                                   std::string(keys->parameterName), revenue);
}

void QunAnalyticsManager::TrackAdsInterstitial_ClickOnButton() {
    Log(kAdInterClick);
}
void QunAnalyticsManager::TrackAdsInterstitial_LoadedSuccess() {
    Log(kAdInterLoad);
}
void QunAnalyticsManager::TrackAdsInterstitial_ShowSuccess() {
    Log(kAdInterShow);
}
void QunAnalyticsManager::TrackAdsInterstitial_ShowFail() {
    Log(kAdInterFail);
}
void QunAnalyticsManager::TrackAdsReward_ClickOnButton() {
    Log(kAdsRewardClick);
}
void QunAnalyticsManager::TrackAdsReward_LoadSuccess() {
    Log(kAdsRewardLoadSuccess);
}
void QunAnalyticsManager::TrackAdsReward_StartShow() {
    Log(kAdsRewardShow);
}
void QunAnalyticsManager::TrackAdsReward_ShowFail() {
    Log(kAdsRewardFail);
}

// Bypasses Log, which carries only a name. The placement travels as a parameter, so the event name
// stays the same for every placement.
void QunAnalyticsManager::TrackAdsReward_ShowCompleted(const std::string& placement) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->LogFirebaseEvent(std::string(kAdsRewardComplete), {{"placement", placement}});
}

// The id becomes part of the event name, so 3 gives "session_start_3" and each id is an event of
// its own.
void QunAnalyticsManager::TrackSessionStart(int id) {
    Log(std::string(kSessionStart) + std::to_string(id));
}

void QunAnalyticsManager::TrackEventMapComplete(int map) {
    Log("map" + std::to_string(map) + "_completed");
}

}  // namespace slidegate
