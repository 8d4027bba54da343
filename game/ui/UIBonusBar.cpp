// UIBonusBar.cpp: the sweep of the multiplier bar and the label it highlights.
#include "game/ui/UIBonusBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/NumberText.h"

namespace slidegate {

// Sweeps an arrow over a row of multipliers and keeps CurrentBonus at the one nearest to it. Start
// writes the labels and calls Initialize, whose looping tween drives Process; ApplyProcess turns
// that into the arrow's place, the current multiplier and the label scales. Labels and multipliers
// are matched by index, so Start stops early when the two lists differ in length.
void UIBonusBar::Start() {
    if (BonusText.size() != BonusTable.size()) {
        sg::Log::Error("UIBonusBar: BonusText và BonusTable không có cùng số lượng!");
        return;
    }
    bonusTextComponents.clear();
    for (std::size_t i = 0; i < BonusText.size(); ++i) {
        sg::Text* text = BonusText[i] ? BonusText[i]->GetComponentInChildren<sg::Text>() : nullptr;
        // Missing labels are stored as empty entries, which keeps the indexes in line with
        // BonusTable.
        bonusTextComponents.emplace_back(text);
        if (text) text->text = "x" + ShortestNumber(BonusTable[i]);
    }
    Initialize();
}

void UIBonusBar::OnDestroy() {
    TweenBonus.Kill();
}

void UIBonusBar::Initialize() {
    Process = 0;
    // A single multiplier has nowhere to sweep to; it stays highlighted.
    if (Count() < 2) {
        if (Count() == 1) CurrentBonus = BonusTable[0];
        return;
    }
    // One pass takes 0.8 seconds whatever the count: five multipliers sweep Process from 0 to 4,
    // then back, until paused or killed.
    TweenBonus =
        sg::Tweens::Value(
            0, static_cast<float>(Count() - 1), 0.8, [this](float p) { Process = p; }, this)
            .SetEase(sg::Ease::InOutSine)
            .SetLoops(-1, sg::LoopType::Yoyo)
            .OnUpdate([this] { ApplyProcess(); });
}

void UIBonusBar::Pause() {
    TweenBonus.Pause();
}

void UIBonusBar::Resume() {
    TweenBonus.Play();
}

void UIBonusBar::ResetBonusBar() {
    // Killed before the values are reset, or the next tween step would overwrite them.
    // CurrentBonus keeps its last value.
    TweenBonus.Kill();
    Process = 0;
    SetArrowX(-XPos);
    for (auto& label : BonusText)
        if (label) label->SetLocalScale({1, 1, 1});
}

int UIBonusBar::IndexAt(float process) {
    // 0.5 gives 0, while 1.5 and 2.5 both give 2.
    return static_cast<int>(std::nearbyint(process));  // the default rounding: halves to even
}

void UIBonusBar::ApplyProcess() {
    const int n = Count();
    // Also keeps `last` above zero for the division below.
    if (n < 2) return;
    const float last = static_cast<float>(n - 1);
    Process = std::clamp(Process, 0.0f, last);
    // With XPos 300 and five multipliers, Process 1 gives 600 * 0.25 - 300 = -150.
    SetArrowX(XPos * 2 * (Process / last) - XPos);
    const int index = std::clamp(IndexAt(Process), 0, n - 1);
    CurrentBonus = BonusTable[static_cast<std::size_t>(index)];
    // The nearest label is at most 0.5 away, so the curve is read from 0 to 0.5 only. The clamp
    // keeps the label's scale between 1 and 1.4.
    const float f = std::clamp(
        TextScaleCurve.Evaluate(std::abs(Process - static_cast<float>(index))), 0.0f, 1.0f);
    for (int i = 0; i < n; ++i) {
        const float s = i == index ? 1 + 0.4f * f : 1;
        if (auto& label = BonusText[static_cast<std::size_t>(i)]) label->SetLocalScale({s, s, 1});
    }
}

void UIBonusBar::SetArrowX(float x) {
    if (!Arrow) return;
    if (auto* rect = Arrow->GetComponent<sg::RectTransform>()) {
        sg::Vec2 at = rect->anchoredPosition();
        at.x = x;
        rect->SetAnchoredPosition(at);
    } else {
        sg::Vec3 at = Arrow->localPosition();
        at.x = x;
        Arrow->SetLocalPosition(at);
    }
}

}  // namespace slidegate
