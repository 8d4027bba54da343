// GlobalConfig.cpp: the legacy settings: first-open flag, sound switch, level and coin keys.
#include "game/frame/GlobalConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/store/KeyValueStore.h"

namespace slidegate {

// Keeps a few settings in the preferences store: the level and coins are read from it on each
// call, while the sound switch is also mirrored in a member that Start loads. Changes go through
// the Set calls, and quitting asks for an explicit Save.
void GlobalConfig::Awake() {
    instance = this;
}

void GlobalConfig::Start() {
    if (sg::Prefs::GetInt(GameDefine::is_first_opened, 0) == 0)
        sg::Prefs::SetInt(GameDefine::is_first_opened, 1);
    // With no stored value the default of 1 turns sound on.
    isTurnOnSound = sg::Prefs::GetInt(GameDefine::is_turn_on_sound, 1) == 1;
    isCacheIrcConsent = true;
}

void GlobalConfig::OnApplicationQuit() {
    sg::Prefs::Save();
}

int GlobalConfig::GetLv() {
    return sg::Prefs::GetInt("lv", 0);
}
void GlobalConfig::IncreaseLv() {
    sg::Prefs::SetInt("lv", GetLv() + 1);
}
float GlobalConfig::GetCoin() {
    return sg::Prefs::GetFloat("coin", 0);
}
void GlobalConfig::UpdateCoin(float change) {
    // The total is held at zero, then rounded down: 10 with a change of -25 gives 0, and 10 with
    // 2.7 gives 12.
    sg::Prefs::SetFloat("coin", std::floor(std::max(0.f, GetCoin() + change)));
}

void GlobalConfig::TurnOnSound() {
    sg::Prefs::SetInt(GameDefine::is_turn_on_sound, 1);
    isTurnOnSound = true;
}

void GlobalConfig::TurnOffSound() {
    sg::Prefs::SetInt(GameDefine::is_turn_on_sound, 0);
    isTurnOnSound = false;
}

}  // namespace slidegate
