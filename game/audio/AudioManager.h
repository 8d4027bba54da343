// AudioManager.h: music, effects and voice on three channels, and the board's named sounds.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace slidegate {

class AudioManager : public sg::Component {
  public:
    static inline sg::Ref<AudioManager> instance;

    void PlaySfx(std::string_view audioName, float volumeScale = 1, bool oneShot = true,
                 bool isLoop = false, float delay = 0, std::function<void()> actionMoveCam = {});

    void ClickButton();
    void Freeze();
    void Faild();
    void PushEntity();
    void PushSpring();
    void Moving();
};

}  // namespace slidegate
