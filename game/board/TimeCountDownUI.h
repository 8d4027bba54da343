// TimeCountDownUI.h: the level's countdown on the HUD: a limit cut by the hearts already lost,
// halted while the level is paused or frozen, and the extra-time offer when it runs out.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/board/LevelTimer.h"

namespace slidegate {

class TimeCountDownUI : public sg::Component, public LevelTimer {
  public:
    float totalTime = 0;
    sg::Ref<sg::Image> icon;
    sg::Ref<sg::Node> freezeObject;
    sg::Ref<sg::Node> bgFreeze;
    sg::Ref<sg::Node> hitWarning;
    std::string spNomal;
    sg::Ref<sg::Image> timerSlider;
    sg::Ref<sg::Text> timerText;
    std::string iconFreeze;
    sg::Ref<sg::Image> timerSliderFreeze;
    sg::Ref<sg::Text> timerTextFreeze;
    float timeFreeze = 10;
    float currentTime = 0;
    float freezeTimeRemaining = 0;

    template <class V>
    void Fields(V& v) {
        v("icon", icon);
        v("freezeObject", freezeObject);
        v("bgFreeze", bgFreeze);
        v("hitWarning", hitWarning);
        v("spNomal", spNomal);
        v("timerSlider", timerSlider);
        v("timerText", timerText);
        v("iconFreeze", iconFreeze);
        v("timerSliderFreeze", timerSliderFreeze);
        v("timerTextFreeze", timerTextFreeze);
        v("timeFreeze", timeFreeze);
    }

    void Start() override;
    void Update() override;

    /// Starts a freeze of `timeFreeze` seconds; one already running starts over.
    void ActionChangeFreeze() override;
    void ChangeFreeze() { ActionChangeFreeze(); }
    float GetFreezeTimeRemaining() const { return freezeTimeRemaining; }
    float TimeFreeze() const { return timeFreeze; }
    /// Seconds bought from the extra-time offer; the bar catches up with them as it runs.
    void AddTime(float seconds) override { currentTime += seconds; }
    void Reset();
    /// The time is up: the level pauses on the extra-time offer.
    void TimeEndGame();

    /// What the bar shows now, 0 to `totalTime`.
    float SliderValue() const { return sliderValue_; }

    /// "MM:SS" of whole minutes and seconds.
    static std::string TimerText(float seconds);
    /// Whole seconds followed by "s".
    static std::string FreezeText(float seconds);

  private:
    void SetSlider(float value);
    void SetFreezeSlider(float value);
    void ShowIcon(const std::string& sprite);
    /// The texts are written only when what they show changes: the countdown runs every frame
    /// but its text changes once a second.
    void ShowTime(float seconds);
    void ShowFreezeTime(float seconds);

    float sliderValue_ = 0;
    /// The countdown reached zero by running down, not yet reported: a retry that resumes
    /// the level for its last frame before the reload must not count as another timeout.
    bool ranOut_ = false;
    std::optional<std::pair<int, int>> shownTime_;  // minutes and seconds in the timer's text
    std::optional<int> shownFreeze_;                // whole seconds in the freeze's text
};

}  // namespace slidegate
