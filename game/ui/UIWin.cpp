// UIWin.cpp: the win panel's set-up, its two ways of paying the reward, and the way on.
#include "game/ui/UIWin.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"
#include "game/lives/HeartManager.h"
#include "game/ui/NumberText.h"
#include "game/ui/PanelSupport.h"

namespace slidegate {

// Pays a won level once, by the base reward or by the multiplied one after an advert, and then
// leads on to the next level. Both buttons end in Pay, which credits the record and counts the
// shown balance up; the end of the count starts the closing animation, whose completion calls
// NextGame. paid_ blocks a second payment, and barHeldForAdvert_ keeps the bonus bar still while
// an advert is pending.
void UIWin::Awake() {
    UIElement::Awake();
    Wire(_btnNext, [this] { OnNextGame(); });
    Wire(_btnGetCoin, [this] { GetCoin(); });
}

void UIWin::OnEnable() {
    Init();
}

void UIWin::Start() {
    SetRandomWinText();
    Init();
}

void UIWin::Update() {
    // An advert that ended without a reward (skipped, failed, or none loaded) lets the bar
    // sweep again.
    if (barHeldForAdvert_ && !paid_ && !SDKBridge::IsShowingAds()) {
        barHeldForAdvert_ = false;
        if (uIBonusBar) uIBonusBar->Resume();
    }
    UpdateTextUI();
}

void UIWin::SetRandomWinText() {
    LevelMananger* level = LevelMananger::Instance();
    if (!level || level->lsWin.empty() || !txtdes) return;
    const int pick = sg::Random::Range(0, static_cast<int>(level->lsWin.size()));
    txtdes->text = level->lsWin[static_cast<std::size_t>(pick)];
}

void UIWin::Init() {
    UpdateTextUI();
    StartAction();
    if (uIBonusBar) uIBonusBar->Resume();
    if (txtCoinAdd) txtCoinAdd->text = std::to_string(Record().coin);
    if (txtCoinValue) txtCoinValue->text = WithThousands(GetCoinValue());
}

void UIWin::UpdateTextUI() {
    if (_txtLevel) _txtLevel->text = "Level " + std::to_string(Record().mapLevel);
    // With the bar at 3 and a base reward of 20 this shows 60. GetCoin later reads the reward back
    // out of this text, so it must stay a form WholeNumberIn can parse.
    if (txtCoin && uIBonusBar)
        txtCoin->text =
            ShortestNumber(uIBonusBar->CurrentBonus * static_cast<float>(GetCoinValue()));
}

int UIWin::GetCoinValue() const {
    return UserData::CheckHardLevel(Record().mapLevel) ? coinAddHard : coinAdd;
}

void UIWin::OnNextGame() {
    if (paid_) return;
    SDKBridge::ShowInterVictory();
    Pay(GetCoinValue());
}

void UIWin::GetCoin() {
    if (paid_ || barHeldForAdvert_) return;
    barHeldForAdvert_ = true;
    // With the bar paused, the text Update keeps redrawing holds the same amount until the advert
    // is over.
    if (uIBonusBar) uIBonusBar->Pause();
    // The callback may run after the panel is gone, so it holds a reference it can test instead of
    // a bare this.
    sg::Ref<UIWin> self(this);
    const bool asked = SDKBridge::ShowAdsReward(
        gamePlacement,
        [self] {
            if (!self || self->paid_) return;
            GameManager::Instance()->ActiveNotiAds();
            const std::optional<int> reward =
                self->txtCoin ? WholeNumberIn(self->txtCoin->text) : std::nullopt;
            // Without a readable number in the text, the base reward is paid, so a watched advert
            // still earns something.
            self->Pay(reward.value_or(self->GetCoinValue()));
        },
        [] {});
    // When no advert could be asked for, the bar is not released here: Update does that once it
    // sees none showing.
    if (!asked) GameManager::Instance()->ActiveNotiNoAds();
}

void UIWin::Pay(int reward) {
    // Set before anything else, so Update no longer resumes the bar and a late advert callback
    // returns without paying.
    paid_ = true;
    // Either way of paying shuts both buttons at once: a second press would pay again.
    Disable(_btnGetCoin);
    Disable(_btnNext);
    if (uIBonusBar) uIBonusBar->Pause();
    if (particle) particle->SetActive(true);
    UserData& record = Record();
    const int start = record.coin;
    // The whole sum is credited before the count starts: from 100 with a reward of 20 the record
    // holds 120 at once, while the text takes two seconds to get there.
    record.coin = start + reward;
    if (txtCoinAdd) txtCoinAdd->text = WithThousands(start);
    sg::Ref<sg::Text> shown = txtCoinAdd;
    sg::Tweens::Value(
        static_cast<float>(start), static_cast<float>(record.coin), 2.0,
        [shown](float value) {
            if (shown) shown->text = WithThousands(static_cast<long long>(value));
        },
        this)
        .SetEase(sg::Ease::OutCubic)
        .OnComplete([this] { EndAction(); });
}

void UIWin::StartAction() {
    sg::SkeletonAnimation* skeleton = skeletonAnimation.get();
    // The entrance plays once on track 0, and its completion starts the looping idle on track 1;
    // PlayAnimation clears all tracks first, so the two never mix.
    PlayAnimation(skeleton, 0, "start", false,
                  [skeleton] { PlayAnimation(skeleton, 1, "idle", true, {}); });
}

void UIWin::EndAction() {
    PlayAnimation(skeletonAnimation.get(), 0, "end", false, [this] { NextGame(); });
}

void UIWin::NextGame() {
    PlayClick();
    GameManager::Instance()->Reset();
    if (HeartManager::Instance) HeartManager::Instance->ResetHeartsState();
}

void UIWin::PlayAnimation(sg::SkeletonAnimation* skeleton, int trackIndex,
                          const std::string& animationName, bool isLoop,
                          std::function<void()> onComplete) {
    sg::TrackEntry* entry = nullptr;
    if (skeleton) {
        skeleton->ClearTracks();
        skeleton->SetToSetupPose();
        entry = skeleton->SetAnimation(trackIndex, animationName, isLoop);
    }
    // A loop has no end to wait for, so its callback is dropped.
    if (isLoop || !onComplete) return;
    if (!entry) {
        onComplete();
        return;
    }
    entry->Complete = [onComplete](sg::TrackEntry&) { onComplete(); };
}

}  // namespace slidegate
