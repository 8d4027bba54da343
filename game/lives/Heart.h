// Heart.h: one heart icon of the heart bar: full, empty, locked, healing or breaking.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonAnimation.h"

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
    HeartState currentState = HeartState::Full;

    template <class V>
    void Fields(V& v) {
        v("anim", anim);
        v("btnBuy", btnBuy);
        v("imgAdd", imgAdd);
    }

    /// Shows `state`; the state already shown is ignored, so a running animation is not
    /// restarted. Heal and Break play once, then settle in Full and Empty.
    void SetState(HeartState state);
    /// The locked slot's tap: halts the level and opens the heart-unlock panel. Does nothing
    /// while that panel is missing, since nothing could resume the level.
    void ShowOnUnlock();

  private:
    /// Plays `name` alone on the skeleton: looping, or once and then showing `then`.
    void Play(int track, std::string_view name, std::optional<HeartState> then);
};

}  // namespace slidegate
