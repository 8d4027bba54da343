// UIInGame.cpp: the HUD's start-up notices, its per-frame looks and counts, and the boosters,
// pause and restart turned into actions on the level and the hearts.
#include "game/ui/UIInGame.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/SDKBridge.h"
#include "game/audio/AudioManager.h"
#include "game/board/GameManager.h"
#include "game/board/LevelFile.h"
#include "game/board/LevelMananger.h"
#include "game/frame/Game.h"
#include "game/lives/HeartManager.h"
#include "game/solver/LivePosition.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIHint.h"

namespace slidegate {
namespace {

// Turns the HUD's buttons, the P key and the game manager's events into changes to the level
// state, the hearts and the user record, and redraws the booster counts from that record in each
// update. Start caches the record, then subscribes and wires; OnPanelDestroy drops the
// subscriptions. A booster with none left offers its refill panel and pauses the level, while one
// in stock acts and shows the banner. Flags in the record decide which notices Start shows, so a
// notice can be asked for before a reset and appear after it.
void SetActive(const sg::Ref<sg::Node>& node, bool active) {
    if (node) node->SetActive(active);
}

/// Writes the count into the text unless it already shows it: the counts are refreshed every
/// frame and seldom change, so most frames build no text.
void ShowCount(const sg::Ref<sg::Text>& text, std::int32_t count) {
    if (!text) return;
    // Room for any 32-bit count: the longest, -2147483648, takes 11 characters. to_chars adds no
    // terminator, so the view's length comes from the end pointer.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    const std::string_view shown(digits, static_cast<size_t>(end - digits));
    if (text->text != shown) text->text = shown;
}

void Click() {
    if (AudioManager::instance) AudioManager::instance->ClickButton();
}

void Wire(const sg::Ref<sg::Button>& button, std::function<void()> action) {
    if (button) button->onClick.Add(std::move(action));
}

/// Shows a refill panel and halts the level under it; without the panel the level plays on.
void OfferRefill(std::string_view panelClass) {
    UIElement* panel = GameUI::Instance()->Get(panelClass);
    if (!panel) return;
    panel->Show();
    LevelMananger::Instance()->ChangeStatePauseGame();
}

}  // namespace

void UIInGame::Start() {
    // Kept as a pointer, so changes made to the record elsewhere show up at the next refresh. It
    // also marks that Start has run: Update does nothing while it is null.
    user_ = &Game::Data->Load<UserData>();
    // The flag is set by Reload, and stays set until btnDerHeart is pressed, so the notice returns
    // at each Start until then.
    if (user_->isActiveNotiDerHeart) SetActive(notiDerheart, true);
    if (HeartManager::Instance && !HeartManager::Instance->IsOutOfUnlockableHearts() &&
        user_->GetIsRealdyUnlock(eUnlock))
        SetActive(notiUnlockHeart, true);
    // Both the level number and the flag must agree. AciveHardLevel clears the flag as it shows
    // the notice, so another Start does not repeat it by itself.
    if (UserData::CheckHardLevel(user_->mapLevel + 1) && user_->IsHardLevel) AciveHardLevel();
    if (user_->mapLevel == 0 && user_->tutorial) {
        // Cleared as the tutorial is shown, so a restart of the first level does not bring it up
        // again.
        user_->tutorial = false;
        SetActive(tutorial, true);
    }

    GameManager* game = GameManager::Instance();
    // The handlers capture this panel, so each returned token is kept for OnPanelDestroy to
    // remove.
    onActiveNotiAds_ = game->OnActiveNotiAds.Add([this] { ActiveNotiAds(); });
    onActiveNotiNoAds_ = game->OnActiveNotiNoAds.Add([this] { ActiveNotiNoAds(); });
    // The reward and no-advert notices share one label. Its template text is saved here, before
    // ActiveNotiNoAds can overwrite it, and ActiveNotiAds puts it back.
    if (sg::Text* text = notiAds ? notiAds->GetComponent<sg::Text>() : nullptr)
        rewardNotice_ = text->text;
    onActiveNoti_ = game->OnActiveNoti.Add([this] { ActiveNoti(); });
    onActiveButton_ = game->OnActiveButton.Add([this] { ActiceButton(); });
    onHardLevel_ = game->OnActiveNotiHardLevel.Add([this] { AciveHardLevel(); });
    Wire(btnAddHearts, [this] { UIAddHearts(); });
    Wire(btnReload, [this] { Reload(); });
    Wire(btnPause, [this] { UIPause(); });
    Wire(UnlockHearts, [this] { UIUnlockHearts(); });
    Wire(btnFreeze, [this] { UIFreeze(); });
    Wire(btnHint, [this] { UIHint(); });
    Wire(btnLoseAction, [this] { LoseAction(); });
    Wire(btnWarning, [this] { DeactiveStateWarning(); });
    Wire(btnDerHeart, [this] {
        ChangeStatusDerHeart();
        SetActive(notiDerheart, false);
    });

    if (txtLevel) txtLevel->text = "Level " + std::to_string(user_->mapLevel + 1);
    if (txtLevelName) {
        LevelMananger* levels = LevelMananger::Instance();
        txtLevelName->text =
            levels->level && levels->level->file ? levels->level->file->name : std::string();
    }
    RefreshTextUIInGame();
    RefreshLooks();
}

void UIInGame::OnPanelDestroy() {
    // HasInstance is asked first, so that the clean-up does not call for a manager that has
    // already gone.
    if (GameManager::HasInstance()) {
        GameManager* game = GameManager::Instance();
        game->OnActiveNotiAds.Remove(onActiveNotiAds_);
        game->OnActiveNotiNoAds.Remove(onActiveNotiNoAds_);
        game->OnActiveNoti.Remove(onActiveNoti_);
        game->OnActiveButton.Remove(onActiveButton_);
        game->OnActiveNotiHardLevel.Remove(onHardLevel_);
    }
}

void UIInGame::Update() {
    if (!user_) return;
    if (sg::Input::GetKeyUp(sg::KeyCode::P) && InPlayWithNothingOnTop()) UIPause();
    RefreshLooks();
    RefreshTextUIInGame();
    // The other half of UIFreeze, which disables the button: it opens again once no freeze time
    // remains, so freezes cannot be stacked by pressing twice.
    if (timeCountDownUI && timeCountDownUI->GetFreezeTimeRemaining() <= 0 && btnFreeze)
        btnFreeze->interactable = true;
    if (HeartManager::Instance && HeartManager::Instance->IsOutOfHearts()) {
        SetActive(hitObject, true);
        // One looping pulse is made and later only resumed, so successive frames without hearts do
        // not pile tweens onto the same node. If the node is inactive, no pulse is made and a
        // later frame tries again.
        if (pulse_.IsActive()) {
            pulse_.Play();
        } else if (animBooterHeart && animBooterHeart->activeInHierarchy()) {
            sg::Node* pulsed = animBooterHeart.get();
            pulse_ = sg::Tweens::Value(
                         0, 1, 0.45,
                         [pulsed](float t) {
                             // The scale runs from 1 to 1.12 and back, passing 1.06 when t is 0.5.
                             const float s = 1 + 0.12f * t;
                             pulsed->SetLocalScale({s, s, 1});
                         },
                         this)
                         .SetLoops(-1, sg::LoopType::Yoyo)
                         .SetEase(sg::Ease::InOutSine);
        }
    }
}

void UIInGame::RefreshLooks() {
    // Each pair tests opposite sides of zero, so exactly one of the two nodes is asked to show
    // whatever the count.
    SetActive(haveFreeze, user_->freeze > 0);
    SetActive(noFreeze, user_->freeze <= 0);
    SetActive(haveAddHeart, user_->addHeart > 0);
    SetActive(noAddHeart, user_->addHeart <= 0);
    SetActive(haveUnlockHeart, user_->thunder > 0);
    SetActive(noUnlockHeart, user_->thunder <= 0);
}

void UIInGame::RefreshTextUIInGame() {
    if (!user_) return;
    ShowCount(txtUnlockHeart, user_->thunder);
    ShowCount(txtFreeze, user_->freeze);
    ShowCount(txtAddHeart, user_->addHeart);
}

void UIInGame::ShowBanner(const std::string& icon, const char* title, const char* description) {
    SetActive(notifiObject, true);
    if (iconNotifi) iconNotifi->sprite = icon;
    if (txtNoti) txtNoti->text = title;
    if (txtDesNoti) txtDesNoti->text = description;
}

void UIInGame::UIUnlockHearts() {
    if (user_->thunder <= 0) {
        OfferRefill("UIRefillThunder");
        return;
    }
    // Stays disabled until the game manager raises OnActiveButton, which ActiceButton answers, so
    // a second hammer cannot be spent from here while the first is pending.
    UnlockHearts->interactable = false;
    GameManager::Instance()->BooterHammer(true);
    SetActive(notifiObject, true);
    Click();
    LevelMananger::Instance()->ChangeStateHammer();
    // From a count of 1 this leaves 0: the text changes at the refresh below, and the have/no
    // nodes swap at the next RefreshLooks.
    user_->thunder -= 1;
    SDKBridge::TrackEventBoosterLevel(user_->mapLevel + 1, "hammer");
    ShowBanner(iconUnlockHeart, "BLOCK HAMMER", "Remove a block from the level");
    RefreshTextUIInGame();
}

void UIInGame::UIFreeze() {
    if (user_->freeze <= 0) {
        OfferRefill("UiRefillFreezeTime");
        return;
    }
    if (AudioManager::instance) AudioManager::instance->Freeze();
    ShowBanner(iconFreeze, "FREEZE TIME", "The countdown stops for a while");
    if (timeCountDownUI) timeCountDownUI->ActionChangeFreeze();
    user_->freeze -= 1;
    SDKBridge::TrackEventBoosterLevel(user_->mapLevel + 1, "freeze");
    RefreshTextUIInGame();
    // Update enables it again when the freeze time has run out.
    btnFreeze->interactable = false;
}

void UIInGame::UIHint() {
    // A hint reads the board, so it waits for every piece to come to rest.
    LevelMananger* levels = LevelMananger::Instance();
    if (!levels->level || !BoardAtRest(*levels->level)) return;
    // The word class is needed because inside this method the name UIHint means the member
    // function, which hides the panel's type. A panel of another type, or none, gives null and the
    // press does nothing.
    auto* hint = dynamic_cast<class UIHint*>(GameUI::Instance()->Get("UIHint"));
    if (!hint) return;
    Click();
    hint->SetUpHind();
}

void UIInGame::UIAddHearts() {
    if (user_->addHeart <= 0) {
        OfferRefill("UIRefillHeart");
        return;
    }
    Click();
    if (HeartManager::Instance) HeartManager::Instance->ResetCurrentHearts();
    SDKBridge::TrackEventBoosterLevel(user_->mapLevel + 1, "hearts");
    SetActive(hitObject, false);
    ShowBanner(iconAddHeart, "REFILL YOUR HEART", "Refill all your hearts");
    RefreshTextUIInGame();
}

bool UIInGame::InPlayWithNothingOnTop() const {
    // The P key pauses like the pause button, but only a level in play with no panel or popup
    // over the HUD.
    const GameStates state = LevelMananger::Instance()->_state;
    if (!GameManager::Instance()->isTouch ||
        (state != GameStates::Start && state != GameStates::Run))
        return false;
    const std::vector<std::string> shown = GameUI::Instance()->ShownNames();
    // The HUD is itself a registered panel, so a clear view means exactly one name, its own; a
    // second name is a panel on top and P is ignored.
    return shown.size() == 1 && shown.front() == "UIInGame";
}

void UIInGame::UIPause() {
    Click();
    GameManager::Instance()->isGamePause = true;
    LevelMananger::Instance()->ChangeStatePauseGame();
    if (UIElement* pause = GameUI::Instance()->Get("UIPause")) pause->Show();
}

void UIInGame::Reload() {
    // A restart costs a heart, so with none left the press leads to the out-of-hearts notice and
    // the level is not reset.
    if (HeartManager::Instance && HeartManager::Instance->IsOutOfHearts()) {
        ActiveNoti();
        return;
    }
    btnReload->interactable = false;
    Click();
    if (HeartManager::Instance) HeartManager::Instance->DecreaseHeart();
    GameManager::Instance()->Reset();
    // Read by the next HUD's Start, which then shows the lost-heart notice; the record outlives
    // this panel.
    user_->isActiveNotiDerHeart = true;
    LevelMananger::Instance()->ChangeStatePauseGame();
}

void UIInGame::ActiveNoti() {
    if (HeartManager::Instance) HeartManager::Instance->DecreaseHeart();
    LevelMananger::Instance()->ChangeStateLose();
    SetActive(notiOutOfHeart, true);
}

namespace {

// A missing notice, or one with no text component on its own node, is left as it is.
void SetNoticeText(sg::Node* notice, const std::string& text) {
    if (sg::Text* label = notice ? notice->GetComponent<sg::Text>() : nullptr) label->text = text;
}

}  // namespace

void UIInGame::ActiveNotiAds() {
    SetNoticeText(notiAds.get(), rewardNotice_);
    SetActive(notiAds, true);
}

void UIInGame::ActiveNotiNoAds() {
    SetNoticeText(notiAds.get(), "No video ready");
    SetActive(notiAds, true);
}

void UIInGame::ActiceButton() {
    if (UnlockHearts) UnlockHearts->interactable = true;
}

void UIInGame::AciveHardLevel() {
    SetActive(notiHardLevel, true);
    user_->IsHardLevel = false;
}

void UIInGame::LoseAction() {
    // The out-of-hearts notice goes with the press of its own button, as every notice does.
    SetActive(notiOutOfHeart, false);
    LevelMananger::Instance()->ChangeStateLose();
    if (UIElement* lose = GameUI::Instance()->Get("UILose")) lose->Show();
}

void UIInGame::DeactiveStateWarning() {
    SetActive(hitObject, false);
    // Paused rather than ended, so Update can resume the same tween with Play.
    pulse_.Pause();
}

void UIInGame::ChangeStatusDerHeart() {
    // Until this runs, each Start shows the lost-heart notice again.
    user_->isActiveNotiDerHeart = false;
}

}  // namespace slidegate
