// UILevel.h: the level list: a badge per shipped level, a page at a time, with the key
// counter. Open levels can be replayed; past the last level it shows as the campaign's end.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/KeyCountView.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class LevelItem;
class UIContentCarousel;

class UILevel : public Panel<UILevel>, public KeyCountView {
  public:
    sg::Ref<sg::Button> btn_back;
    sg::Ref<sg::Button> _btnAddkey;
    sg::Ref<sg::Text> _txtKey;
    /// The badge, a node tree in the template format.
    sg::Json _levelItem;
    /// A page of badges, a node tree in the template format; pages are made under
    /// `_spawnPoint`, the content of `carousel`.
    sg::Json _page;
    sg::Ref<sg::Node> _spawnPoint;
    sg::Ref<UIContentCarousel> carousel;
    sg::Ref<sg::Text> txtPage;
    sg::Ref<sg::Text> txtTitle;
    /// Shown under the title once every level has been played through.
    sg::Ref<sg::Node> objComplete;
    std::string titleList = "LEVELS";
    std::string titleComplete = "CAMPAIGN COMPLETE";
    int perPage = 20;
    /// Badges made: one per level file of the build.
    int _levelCount = 0;
    /// The page the list opens on: the one of the level to play.
    int page = 0;
    /// Shown as the campaign's end (it may be asked before the panel has woken).
    bool campaignComplete = false;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("btn_back", btn_back);
        v("_btnAddkey", _btnAddkey);
        v("_txtKey", _txtKey);
        v("_levelItem", _levelItem);
        v("_page", _page);
        v("_spawnPoint", _spawnPoint);
        v("carousel", carousel);
        v("txtPage", txtPage);
        v("txtTitle", txtTitle);
        v("objComplete", objComplete);
        v("titleList", titleList);
        v("titleComplete", titleComplete);
        v("perPage", perPage);
        v("_levelCount", _levelCount);
        v("page", page);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return false; }
    bool UseBehindPanel() const override { return false; }

    void Awake() override;
    void Update() override;
    void BackHome();
    void AddKey();
    void SpawnLevelItems();
    void RefreshText();
    void RefreshKeyText() override { RefreshText(); }
    /// Shows the list as the end of the campaign: every level played, any can be replayed.
    void ShowCampaignComplete();
    /// Turns to page `index` at once.
    void ShowPage(int index);
    int PageCount() const;
    const std::vector<LevelItem*>& Items() const { return items_; }

    /// The number of consecutive level files of the build, from level 1.
    static int ShippedLevelCount();

  private:
    void ShowTitle();
    void ShowPageText();
    void Pick(int level);
    std::vector<LevelItem*> items_;
    bool opened_ = false;
};

}  // namespace slidegate
