// AdsConfig.h: one ad format's runtime entry: whether it is in use, its adapters and the count
// of failures that moves it to the next adapter.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/ads/AdsTypes.h"
#include "game/services/ImpressionData.h"

namespace slidegate {

class AdsMediationController;

class AdsConfig {
  public:
    AdsType adsType = AdsType::BANNER;
    AdsMediationType adsMediationType = AdsMediationType::MAX;
    bool isActive = true;
    std::int32_t maxReloadTime = 3;
    /// Tried in list order; start-up appends the chosen adapter.
    std::vector<sg::Ref<AdsMediationController>> adsMediations;

    template <class V>
    void Fields(V& v) {
        v("adsType", adsType);
        v("adsMediationType", adsMediationType);
        v("isActive", isActive);
        v("maxReloadTime", maxReloadTime);
    }

    /// Attaches an adapter at start-up; without one the format goes inactive.
    void Init(AdsMediationController* adsMediationController,
              std::function<void(const ImpressionData&)> adRevenuePaidCallback);
    /// A load succeeded: the failure count starts again.
    void RefreshLoadAds() { adsReloadTime = 0; }
    /// Counts one failure; at the limit the next adapter in the list (wrapping) takes over.
    void MarkReloadFail();
    bool IsGoodToChangeAds() const { return adsReloadTime >= maxReloadTime; }
    /// The adapter in use, or nullptr when there is none.
    AdsMediationController* GetAdsMediation() const;

  private:
    std::int32_t adsReloadTime = 0;
    std::int32_t currentAdsID = 0;
};

}  // namespace slidegate
