// AudioManager.cpp: the sound manager is not part of this build yet; every sound is silent.
#include "game/audio/AudioManager.h"

namespace slidegate {

void AudioManager::PlaySfx(std::string_view, float, bool, bool, float, std::function<void()>) {}
void AudioManager::ClickButton() {}
void AudioManager::Freeze() {}
void AudioManager::Faild() {}
void AudioManager::PushEntity() {}
void AudioManager::PushSpring() {}
void AudioManager::Moving() {}

}  // namespace slidegate
