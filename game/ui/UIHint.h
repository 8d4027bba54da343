// UIHint.h: the hint popup: paid in coins or by a rewarded advert, it shows the next swipe of a
// shortest solution from the board as it stands, or offers the restart when none is left.
#pragma once

#include <optional>
#include <string>

#include "game/ads/AdsTypes.h"
#include "game/board/Direction.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UIHint : public Panel<UIHint> {
  public:
    sg::Ref<sg::Button> _btnBack;
    sg::Ref<sg::Button> _btnDone;
    sg::Ref<sg::Image> _imgHint;
    /// Pays the coin price, or plays the advert, for one hint.
    sg::Ref<sg::Button> _btnBuy;
    sg::Ref<sg::Button> _btnAds;
    /// Restarts the level when the board can no longer be won.
    sg::Ref<sg::Button> _btnReset;
    sg::Ref<sg::Text> _txtHint;
    sg::Ref<sg::Text> _txtPrice;
    /// The arrow laid over the swiped block, pointing the way to swipe.
    sg::Ref<sg::Image> _imgArrow;
    int price = 0;
    GamePlacement gamePlacement = GamePlacement::BuySpell;
    /// The texts of the popup's states; "{price}" and "{swipe}" are filled in.
    std::string offerText, thinkingText, swipeText, lostText, unknownText;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("_btnBack", _btnBack);
        v("_btnDone", _btnDone);
        v("_imgHint", _imgHint);
        v("_btnBuy", _btnBuy);
        v("_btnAds", _btnAds);
        v("_btnReset", _btnReset);
        v("_txtHint", _txtHint);
        v("_txtPrice", _txtPrice);
        v("_imgArrow", _imgArrow);
        v("price", price);
        v("gamePlacement", gamePlacement);
        v("offerText", offerText);
        v("thinkingText", thinkingText);
        v("swipeText", swipeText);
        v("lostText", lostText);
        v("unknownText", unknownText);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    /// Shows the popup at its offer: the price and the advert, nothing paid yet.
    void SetUpHind();

  private:
    /// Unknown: the search gave up before it could tell.
    enum class Stage { Offer, Thinking, Swipe, Lost, Unknown };

    void Buy();
    /// Reads the board and starts the search on the background thread.
    void Ask();
    void Answer(int request, Stage verdict, std::optional<Direction> swipe);
    void ShowStage(Stage stage);
    void PlaceArrow(Direction swipe);
    void Restart();

    int request_ = 0;  ///< the search whose answer is awaited; older answers are dropped
};

}  // namespace slidegate
