// BuyGoldAds.h: a coins-for-an-advert offer inside the shop.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsTypes.h"

namespace slidegate {

class UserData;

/// The kinds of coin offer.
enum class GoldBundle : std::int32_t {
    FreeGold = 0,
};
/// "FreeGold"; a value outside the enumeration throws std::out_of_range.
std::string_view GoldBundleName(GoldBundle bundle);
/// The coins an offer of that kind gives: 150 for FreeGold.
int GoldBundleAmount(GoldBundle bundle);

class BuyGoldAds : public sg::Component {
  public:
    GoldBundle bundle = GoldBundle::FreeGold;
    GamePlacement gamePlacement = GamePlacement::GoldShop;
    sg::Ref<sg::Text> coinAmountText;
    sg::Ref<sg::Button> btnBuy;
    UserData* data = nullptr;

    template <class V>
    void Fields(V& v) {
        v("bundle", bundle);
        v("gamePlacement", gamePlacement);
        v("coinAmountText", coinAmountText);
        v("btnBuy", btnBuy);
    }

    void Awake() override;
    void Start() override;
    /// Asks for a rewarded advert that pays the offer's coins.
    void BuyPackage();
};

}  // namespace slidegate
