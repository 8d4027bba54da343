// SafeArea.h: fits an interface rectangle to the device's safe area, or shifts its children
// below the top inset once.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace slidegate {

class SafeArea : public sg::Component {
  public:
    sg::Ref<sg::RectTransform> safeAreaRect;
    sg::Ref<sg::Canvas> canvas;
    bool isScrollingContent = false;
    bool isUpdatedScrolling = false;
    sg::Rect lastSafeArea{0, 0, 0, 0};

    template <class V>
    void Fields(V& v) {
        v("isScrollingContent", isScrollingContent);
    }

    void Awake() override;
    void OnRectTransformDimensionsChange() override;

    sg::Rect GetSafeArea() const;
    void UpdateSizeToSafeArea(sg::Rect safe);
    /// Height of the top inset in the reference units of the canvas scaler above `source`.
    static float GetTopDistance(sg::Node* source);

  private:
    void Refresh();
};

}  // namespace slidegate
