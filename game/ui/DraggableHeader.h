// DraggableHeader.h: the developer's level jump: a small popup, dragged by its header, where
// a typed level number reloads the game on that level. Shown only with developer shortcuts.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace slidegate {

class DraggableHeader : public sg::Component, public sg::DragHandler {
  public:
    sg::Ref<sg::RectTransform> popupRectTransform;
    sg::Ref<sg::InputField> input;
    sg::Ref<sg::Button> btnReload;

    template <class V>
    void Fields(V& v) {
        v("popupRectTransform", popupRectTransform);
        v("input", input);
        v("btnReload", btnReload);
    }

    void Awake() override;
    /// Reloads on the typed level when it is a shipped one; a number that names no level is
    /// logged and ignored, other text ignored.
    void Reload();
    void OnPointerDown(const sg::PointerEventData& data) override { Follow(data.position); }
    void OnDrag(const sg::PointerEventData& data) override { Follow(data.position); }

  private:
    /// Puts the popup under the pointer (`screenPoint`, pixels), in its parent's units.
    void Follow(sg::Vec2 screenPoint);
};

}  // namespace slidegate
