// UILoading.h: the start screen's loading bar: it fills along a designer curve chosen at random,
// its knob rides the bar's end, and when full the next scene starts loading.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIElement.h"

namespace slidegate {

class UILoading : public Panel<UILoading> {
  public:
    double elapsed = 0;
    bool isLoading = false;
    std::function<void()> onLoaded;
    sg::Curve curve;
    /// The bar's length in layout units: where the knob ends.
    float sizeX = 800;
    /// The knob's smallest position, so it never hides behind the bar's rounded start.
    float minPosX = 0;
    double duration = 1.5;
    sg::Ref<sg::Image> fillBar;
    sg::Ref<sg::RectTransform> knob;
    std::vector<sg::Curve> curves;

    template <class V>
    void Fields(V& v) {
        ElementFields(v);
        v("sizeX", sizeX);
        v("minPosX", minPosX);
        v("duration", duration);
        v("fillBar", fillBar);
        v("knob", knob);
        v("curves", curves);
    }

    bool ManualHide() const override { return true; }
    bool DestroyOnHide() const override { return true; }
    bool UseBehindPanel() const override { return false; }

    /// Starts the bar: `loading` runs once the panel is shown, `loaded` when the bar is full.
    void Load(const std::function<void()>& loading, std::function<void()> loaded);
    void Update() override;
};

}  // namespace slidegate
