// BuyGoldAds.cpp: coins for a rewarded advert.
#include "game/ui/BuyGoldAds.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/frame/UserData.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Pays coins for a watched advert. Awake fetches the player's record and wires the button to
// BuyPackage, which looks up the bundle's name and amount and asks for an advert; its reward
// callback adds the coins to the record. Both lookups throw on a value outside the enumeration, so
// a bad bundle fails before an advert is asked for.
std::string_view GoldBundleName(GoldBundle bundle) {
    switch (bundle) {
        case GoldBundle::FreeGold:
            return "FreeGold";
    }
    throw std::out_of_range("GoldBundle " + std::to_string(static_cast<int>(bundle)));
}

int GoldBundleAmount(GoldBundle bundle) {
    switch (bundle) {
        case GoldBundle::FreeGold:
            return 150;
    }
    throw std::out_of_range("GoldBundle " + std::to_string(static_cast<int>(bundle)));
}

void BuyGoldAds::Awake() {
    data = &Record();
    Wire(btnBuy, [this] { BuyPackage(); });
}

void BuyGoldAds::Start() {
    if (coinAmountText) coinAmountText->text = std::to_string(GoldBundleAmount(bundle));
}

void BuyGoldAds::BuyPackage() {
    const std::string name(GoldBundleName(bundle));
    const int amount = GoldBundleAmount(bundle);
    UserData* record = data;
    // The callbacks capture copies of the name, amount and record pointer instead of this
    // component, so they do not depend on it when they run.
    const bool asked = SDKBridge::ShowAdsReward(
        gamePlacement,
        [name, amount, record] {
            sg::Log::Info("Mua thành công (Fake - Editor): " + name);
            GameManager::Instance()->ActiveNotiAds();
            record->coin += amount;
        },
        [name] { sg::Log::Warning("Mua thất bại: " + name); });
    if (!asked) GameManager::Instance()->ActiveNotiNoAds();
}

}  // namespace slidegate
