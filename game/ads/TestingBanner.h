// TestingBanner.h: the ad test screen's small banner widget: load, show and destroy the banner,
// and whether it has loaded.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace slidegate {

class TestingBanner : public sg::Component {
  public:
    sg::Ref<sg::Text> m_TextStatus;
    /// The widget's buttons of the scene.
    sg::Ref<sg::Button> m_ButtonLoad;
    sg::Ref<sg::Button> m_ButtonShow;
    sg::Ref<sg::Button> m_ButtonDestroy;

    template <class V>
    void Fields(V& v) {
        v("m_TextStatus", m_TextStatus);
        v("m_ButtonLoad", m_ButtonLoad);
        v("m_ButtonShow", m_ButtonShow);
        v("m_ButtonDestroy", m_ButtonDestroy);
    }

    void Start() override;
    void Update() override { UpdateStatus(); }

    void OnLoadBanner();
    void OnShowBanner();
    void OnDestroyBanner();
    /// "Banner Load: True" or "Banner Load: False".
    void UpdateStatus();
};

}  // namespace slidegate
