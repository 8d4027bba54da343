// UILoading.cpp
#include "game/ui/UILoading.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace slidegate {

// Load picks a curve, resets the clock and shows the panel before running `loading`; Update then
// advances the bar each frame until it is full and calls `onLoaded` once.
void UILoading::Load(const std::function<void()>& loading, std::function<void()> loaded) {
    if (!curves.empty()) curve = curves[sg::Random::Range(0, static_cast<int>(curves.size()))];
    onLoaded = std::move(loaded);
    isLoading = true;
    elapsed = 0;
    Show();
    if (loading) loading();
}

void UILoading::Update() {
    if (!isLoading) return;
    elapsed += sg::Time::deltaTime();
    // A duration of 0 or less fills the bar on the first update.
    const float t = duration > 0 ? static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0)) : 1;
    const float fill = curve.Evaluate(t);
    if (fillBar) fillBar->fillAmount = fill;
    const float x = std::clamp(fill * sizeX, minPosX, sizeX);
    if (knob) knob->SetAnchoredPosition({x, knob->anchoredPosition().y});
    // Exact equality works because the clamp returns sizeX itself once fill reaches 1.
    if (x == sizeX) {
        isLoading = false;
        if (onLoaded) onLoaded();
    }
}

}  // namespace slidegate
