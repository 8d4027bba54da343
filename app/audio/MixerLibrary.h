// MixerLibrary.h: SDL2_mixer's functions, looked up when the sound device opens, so the window
// starts without loading the mixer and the codec libraries it brings (MIDI synthesis, tracker
// music, compressed formats the game never plays).
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace slidegate {

struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_Paused) paused = nullptr;
    decltype(&Mix_GetChunk) getChunk = nullptr;
    std::string error;  // why the mixer cannot be used, when it cannot
};

/// The mixer, loaded on the first call and kept for the process.
const MixerLibrary& Mixer();

}  // namespace slidegate
