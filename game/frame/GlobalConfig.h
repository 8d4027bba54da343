// GlobalConfig.h: the small legacy settings component and its key names.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace slidegate {

// Names the stored settings keys in one place, so that the component's reads and writes use the
// same text; changing a string would orphan values already saved.
struct GameDefine {
    static constexpr std::string_view is_first_opened = "is_first_opened";
    static constexpr std::string_view is_turn_on_sound = "is_turn_on_sound";
};

class GlobalConfig : public sg::Component {
  public:
    static inline sg::Ref<GlobalConfig> instance;

    bool testNotchDevices = false;
    // Stays false until Start reads the stored switch; TurnOnSound and TurnOffSound then change
    // both together.
    bool isTurnOnSound = false;
    bool isCacheIrcConsent = false;

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    static int GetLv();
    static void IncreaseLv();
    static float GetCoin();
    static void UpdateCoin(float change);
    void TurnOnSound();
    void TurnOffSound();
};

}  // namespace slidegate
