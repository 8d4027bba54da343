// AdsConfig.cpp: attaching adapters and rotating them after repeated failures.
#include "game/ads/AdsConfig.h"

#include "game/ads/AdsMediationController.h"

namespace slidegate {

void AdsConfig::Init(AdsMediationController* adsMediationController,
                     std::function<void(const ImpressionData&)> adRevenuePaidCallback) {
    // Without an adapter the callback is dropped and the list stays as it was.
    if (!adsMediationController) {
        isActive = false;
        return;
    }
    adsMediations.emplace_back(adsMediationController);
    adsMediationType = adsMediationController->GetAdsMediationType();
    adsMediationController->AdRevenuePaidCallback() = std::move(adRevenuePaidCallback);
    adsMediationController->IsActive() = isActive;
    isActive = true;
}

void AdsConfig::MarkReloadFail() {
    ++adsReloadTime;
    // With a limit of 3 the third failure clears the count and moves on. A list of one adapter
    // wraps from 1 back to 0 and keeps using it.
    if (adsReloadTime < maxReloadTime) return;
    adsReloadTime = 0;
    ++currentAdsID;
    if (currentAdsID >= static_cast<std::int32_t>(adsMediations.size())) currentAdsID = 0;
}

AdsMediationController* AdsConfig::GetAdsMediation() const {
    // An empty list ends here too, as index 0 is not below size 0.
    if (currentAdsID < 0 || currentAdsID >= static_cast<std::int32_t>(adsMediations.size()))
        return nullptr;
    return adsMediations[static_cast<std::size_t>(currentAdsID)].get();
}

}  // namespace slidegate
