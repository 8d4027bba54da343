// TimeCountDownUI.cpp: the countdown's heart penalty, its frame step, the freeze and the texts.
#include "game/board/TimeCountDownUI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Time.h"
#include "game/ads/SDKBridge.h"
#include "game/board/GameManager.h"
#include "game/board/LevelMananger.h"
#include "game/frame/UserData.h"

namespace slidegate {

namespace {

/// The whole minutes and the whole seconds past them that the timer shows. A clock the heart
/// penalty took below zero has run out: it reads zero, not "-1:-17".
std::pair<int, int> MinutesAndSeconds(float seconds) {
    seconds = std::max(0.f, seconds);
    return {static_cast<int>(std::floor(seconds / 60)),
            static_cast<int>(std::floor(std::fmod(seconds, 60.f)))};
}

int WholeSeconds(float seconds) {
    return static_cast<int>(std::floor(seconds));
}

}  // namespace

std::string TimeCountDownUI::TimerText(float seconds) {
    const auto [minutes, rest] = MinutesAndSeconds(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

std::string TimeCountDownUI::FreezeText(float seconds) {
    return std::to_string(WholeSeconds(seconds)) + "s";
}

void TimeCountDownUI::Start() {
    const int hearts = GameManager::Instance()->userData->currentHearts;
    const float penalty = hearts == 2 ? 10.f : hearts == 1 ? 20.f : 0.f;
    totalTime = LevelMananger::Instance()->timeCountDown - penalty;
    ShowIcon(spNomal);
    currentTime = totalTime;
    SetSlider(totalTime);
    shownTime_.reset();
    ShowTime(currentTime);
    SetFreezeSlider(timeFreeze);
    shownFreeze_.reset();
    ShowFreezeTime(freezeTimeRemaining);
    if (freezeObject) freezeObject->SetActive(false);
}

void TimeCountDownUI::Update() {
    const GameManager* game = GameManager::Instance();
    // A level that starts again after this frame counts no more: a countdown already at zero
    // would run out a second time and offer more time on the way out.
    if (game->isGamePause || game->IsReloading()) return;
    // A full-screen advert hides the board (a phone puts the game aside meanwhile): the level
    // that starts behind a win or retry interstitial keeps its time for when it shows.
    if (SDKBridge::IsFullScreenAdOnScreen()) return;
    const float dt = static_cast<float>(sg::Time::deltaTime());
    if (freezeTimeRemaining > 0) {
        freezeTimeRemaining = std::max(0.f, freezeTimeRemaining - dt);
        SetFreezeSlider(freezeTimeRemaining);
        ShowFreezeTime(freezeTimeRemaining);
        if (freezeTimeRemaining <= 0) {
            if (freezeObject) freezeObject->SetActive(false);
            if (bgFreeze) bgFreeze->SetActive(false);
            if (hitWarning) hitWarning->SetActive(true);
            ShowIcon(spNomal);
        }
        return;
    }
    if (currentTime > 0) {
        currentTime = std::max(0.f, currentTime - dt);
        ranOut_ = currentTime <= 0;
        const float step = std::max(0.f, dt * totalTime * 0.5f);
        SetSlider(sliderValue_ + std::clamp(currentTime - sliderValue_, -step, step));
        ShowTime(currentTime);
        return;
    }
    if (ranOut_) SDKBridge::TrackEventTimeoutLevel(GameManager::Instance()->userData->mapLevel + 1);
    ranOut_ = false;
    TimeEndGame();
}

void TimeCountDownUI::ActionChangeFreeze() {
    freezeTimeRemaining = timeFreeze;
    if (freezeObject) freezeObject->SetActive(true);
    if (bgFreeze) bgFreeze->SetActive(true);
    if (hitWarning) hitWarning->SetActive(false);
    ShowIcon(iconFreeze);
    SetFreezeSlider(timeFreeze);
    ShowFreezeTime(freezeTimeRemaining);
}

void TimeCountDownUI::Reset() {
    SetSlider(totalTime);
    freezeTimeRemaining = 0;
    currentTime = totalTime;
    SetFreezeSlider(0);
}

void TimeCountDownUI::TimeEndGame() {
    LevelMananger::Instance()->ChangeState(GameStates::Pause);
}

void TimeCountDownUI::SetSlider(float value) {
    // The bar's maximum is the total: more time than that shows as a full bar.
    sliderValue_ = std::clamp(value, 0.f, std::max(totalTime, 0.f));
    if (timerSlider) timerSlider->fillAmount = totalTime > 0 ? sliderValue_ / totalTime : 0;
}

void TimeCountDownUI::SetFreezeSlider(float value) {
    if (timerSliderFreeze) timerSliderFreeze->fillAmount = timeFreeze > 0 ? value / timeFreeze : 0;
}

void TimeCountDownUI::ShowTime(float seconds) {
    if (!timerText) return;
    const std::pair<int, int> shown = MinutesAndSeconds(seconds);
    if (shownTime_ == shown) return;
    shownTime_ = shown;
    timerText->text = TimerText(seconds);
}

void TimeCountDownUI::ShowFreezeTime(float seconds) {
    if (!timerTextFreeze) return;
    const int shown = WholeSeconds(seconds);
    if (shownFreeze_ == shown) return;
    shownFreeze_ = shown;
    timerTextFreeze->text = FreezeText(seconds);
}

void TimeCountDownUI::ShowIcon(const std::string& sprite) {
    if (icon) icon->sprite = sprite;
}

}  // namespace slidegate
