// UILevel.cpp
#include "game/ui/UILevel.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"
#include "game/ui/GameUI.h"
#include "game/ui/LevelItem.h"
#include "game/ui/TemplateCopy.h"
#include "game/ui/UIContentCarousel.h"
#include "game/ui/UIHome.h"

namespace slidegate {
namespace {

// Far more than any campaign ships; stops the count when every level path names one file.
constexpr int kMaxLevels = 999;

void Click() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
}

void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

}  // namespace

// Probes level 1, 2, 3 and so on and stops at the first one missing, so a gap hides what follows:
// with levels 1, 2 and 4 the result is 2.
int UILevel::ShippedLevelCount() {
    int count = 0;
    while (count < kMaxLevels && UIHome::LevelExists(count + 1))
        ++count;
    return count;
}

// The level count must be taken before SpawnLevelItems, which loops up to it and caps the player's
// progress with it.
void UILevel::Awake() {
    UIElement::Awake();
    _levelCount = ShippedLevelCount();
    Wire(btn_back, [this] { BackHome(); });
    Wire(_btnAddkey, [this] { AddKey(); });
    SpawnLevelItems();
    RefreshText();
    ShowTitle();
}

void UILevel::ShowTitle() {
    if (txtTitle) txtTitle->text = campaignComplete ? titleComplete : titleList;
    if (objComplete) objComplete->SetActive(campaignComplete);
}

void UILevel::SpawnLevelItems() {
    items_.clear();
    const UserData& record = Game::Data->Load<UserData>();
    // Reached: every level won, and any the record has moved past (a skipped or longer run).
    const int furthest = std::min(std::max(record.currentMap, record.mapLevel), _levelCount);
    // Guards the modulo and the divisions below against a perPage of 0 from the template.
    const int per = std::max(perPage, 1);
    sg::Node* pageNode = nullptr;
    for (int i = 0; i < _levelCount; ++i) {
        // With 20 a page, a new page starts at i = 0, 20 and 40, and the badges after it go under
        // that page until the next one starts.
        if (i % per == 0) pageNode = BuildCopy(_page, _spawnPoint.get(), "UILevel._page");
        sg::Node* copy = BuildCopy(_levelItem, pageNode, "UILevel._levelItem");
        auto* item = copy ? copy->GetComponent<LevelItem>() : nullptr;
        if (!item) continue;
        item->SetLevel(i + 1);
        item->SetState(LevelItem::StateFor(i + 1, furthest));
        item->onPick = [this](int level) { Pick(level); };
        items_.push_back(item);
    }
    // Progress counts from 0, so it is also the index of the level to play. The cap at the last
    // index matters once all is won: with 40 levels, 40 / 20 would name a third page, while 39 /
    // 20 gives page 1, the last. An empty list gives page 0.
    page = std::min(furthest, std::max(_levelCount - 1, 0)) / per;
    ShowPageText();
}

void UILevel::ShowPageText() {
    if (txtPage) txtPage->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
}

int UILevel::PageCount() const {
    const int per = std::max(perPage, 1);
    // Rounds up, so 41 badges at 20 a page make (41 + 19) / 20 = 3 pages. An empty list still
    // counts as one page, which keeps the clamp in ShowPage valid.
    return std::max(1, (static_cast<int>(items_.size()) + per - 1) / per);
}

void UILevel::Update() {
    if (!carousel || carousel->totalPages <= 0) return;
    // The carousel counts its pages as it starts: then the list turns to its opening page.
    if (!opened_) {
        // Runs once, before the carousel's index is copied into `page` below; the other way round,
        // the opening page chosen by SpawnLevelItems would be overwritten before use.
        opened_ = true;
        ShowPage(page);
    }
    page = carousel->currentIndex;
    ShowPageText();
}

void UILevel::ShowPage(int index) {
    page = std::clamp(index, 0, PageCount() - 1);
    if (!carousel || !carousel->content) return;
    // The snap target is set first, then the content is put at the target's x with its y kept, so
    // the page turns without a slide.
    carousel->SetSnapTarget(page);
    sg::Vec2 at = carousel->content->anchoredPosition();
    at.x = carousel->targetPosition;
    carousel->content->SetAnchoredPosition(at);
}

void UILevel::RefreshText() {
    if (_txtKey) _txtKey->text = std::to_string(Game::Data->Load<UserData>().heart);
}

void UILevel::BackHome() {
    if (AudioManager::instance) AudioManager::instance->PlayBgm("Comedy (loop)");
    Click();
    Hide();
    if (UIElement* home = GameUI::Instance()->Get("UIHome")) home->Show();
}

void UILevel::AddKey() {
    Click();
    if (UIElement* store = GameUI::Instance()->Get("UIStoreKey")) store->Show();
}

void UILevel::ShowCampaignComplete() {
    // Set before Show, so that a panel waking only now finds the flag when Awake calls ShowTitle;
    // the direct call below serves one already awake.
    campaignComplete = true;
    ShowTitle();
    Show();
}

void UILevel::Pick(int level) {
    Click();
    Hide();
    if (auto* home = GameUI::Instance()->Get<UIHome>()) {
        home->Show();
        // Badges count from 1 and PlayLevel from 0: badge 5 plays index 4.
        home->PlayLevel(level - 1);
    }
}

}  // namespace slidegate
