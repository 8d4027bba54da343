// Heart.h: one heart icon of the heart bar: full, empty, locked, healing or breaking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace slidegate {

enum class HeartState : std::int32_t {
    Full = 0,
    Empty = 1,
    Locked = 2,
    Heal = 3,
    Break = 4,
};

class Heart : public sg::Component {
  public:
    sg::Ref<sg::SkeletonAnimation> anim;
    /// The tap target and the plus badge of a locked slot; the heart bar switches them.
    sg::Ref<sg::Node> btnBuy;
    sg::Ref<sg::Node> imgAdd;
    /// The slot's picture on the interface, one icon per look; unset in the world.
    sg::Ref<sg::Image> icon;
    std::string spFull, spEmpty, spLocked, spBreak;
    /// Seconds a heal or break shows when the slot has no skeleton to time it.
    float oneShotSeconds = 0.5f;
    HeartState currentState = HeartState::Full;

    template <class V>
    void Fields(V& v) {
        v("anim", anim);
        v("btnBuy", btnBuy);
        v("imgAdd", imgAdd);
        v("icon", icon);
        v("spFull", spFull);
        v("spEmpty", spEmpty);
        v("spLocked", spLocked);
        v("spBreak", spBreak);
        v("oneShotSeconds", oneShotSeconds);
    }

    /// Wires the buy button to the heart-unlock panel.
    void Start() override;
    /// Shows `state`; the state already shown is ignored, so a running animation is not
    /// restarted. Heal and Break play once, then settle in Full and Empty.
    void SetState(HeartState state);
    /// The locked slot's tap: halts the level and opens the heart-unlock panel. Does nothing
    /// while that panel is missing, since nothing could resume the level.
    void ShowOnUnlock();

  private:
    /// Plays `name` alone on the skeleton: looping, or once and then showing `then`.
    void Play(int track, std::string_view name, std::optional<HeartState> then);
    void ShowPicture(HeartState state);

    sg::Tween oneShot_;
};

}  // namespace slidegate
