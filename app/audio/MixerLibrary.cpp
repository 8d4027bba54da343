// MixerLibrary.cpp
#include "app/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <cstring>

namespace slidegate {
namespace {

/// SDL2_mixer's run-time name (kept by every 2.x release).
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    void* symbol = dlsym(library, name);
    // POSIX: a function's address read through dlsym's object pointer.
    if (symbol) std::memcpy(&function, &symbol, sizeof function);
    return symbol != nullptr;
}

MixerLibrary Load() {
    MixerLibrary mix;
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        mix.error = std::string("cannot load ") + kMixerLibrary + ": " + dlerror();
        return mix;
    }
    if (!Find(library, "Mix_OpenAudio", mix.openAudio) ||
        !Find(library, "Mix_CloseAudio", mix.closeAudio) ||
        !Find(library, "Mix_QuerySpec", mix.querySpec) ||
        !Find(library, "Mix_AllocateChannels", mix.allocateChannels) ||
        !Find(library, "Mix_QuickLoad_RAW", mix.quickLoadRaw) ||
        !Find(library, "Mix_FreeChunk", mix.freeChunk) ||
        !Find(library, "Mix_PlayChannelTimed", mix.playChannelTimed) ||
        !Find(library, "Mix_HaltChannel", mix.haltChannel) ||
        !Find(library, "Mix_Volume", mix.volume) || !Find(library, "Mix_Pause", mix.pause) ||
        !Find(library, "Mix_Resume", mix.resume) || !Find(library, "Mix_Playing", mix.playing) ||
        !Find(library, "Mix_Paused", mix.paused) || !Find(library, "Mix_GetChunk", mix.getChunk))
        mix.error = std::string(kMixerLibrary) + " lacks a function: " + dlerror();
    return mix;
}

}  // namespace

const MixerLibrary& Mixer() {
    static const MixerLibrary mix = Load();
    return mix;
}

}  // namespace slidegate
