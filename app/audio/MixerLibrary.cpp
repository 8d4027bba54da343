// MixerLibrary.cpp: SDL2_mixer opened and its functions looked up, once, on first use.
#include "app/audio/MixerLibrary.h"

#include "engine/core/RuntimeLibrary.h"

namespace slidegate {
namespace {

/// SDL2_mixer's run-time name (kept by every 2.x release).
constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

// Returns a table even when loading fails. The lookups are chained with &&, so the first one that
// fails ends the chain and the later pointers stay null; a caller must find error empty before
// calling through any of them.
MixerLibrary Load() {
    MixerLibrary mix;
    void* library = sg::OpenRuntimeLibrary(kMixerLibrary, mix.error);
    auto find = [&](const char* name, auto& function) {
        return sg::FindFunction(library, kMixerLibrary, name, function, mix.error);
    };
    if (library) {
        (void)(find("Mix_OpenAudio", mix.openAudio) && find("Mix_CloseAudio", mix.closeAudio) &&
               find("Mix_QuerySpec", mix.querySpec) &&
               find("Mix_AllocateChannels", mix.allocateChannels) &&
               find("Mix_QuickLoad_RAW", mix.quickLoadRaw) &&
               find("Mix_FreeChunk", mix.freeChunk) &&
               find("Mix_PlayChannelTimed", mix.playChannelTimed) &&
               find("Mix_HaltChannel", mix.haltChannel) && find("Mix_Volume", mix.volume) &&
               find("Mix_Pause", mix.pause) && find("Mix_Resume", mix.resume) &&
               find("Mix_Playing", mix.playing) && find("Mix_Paused", mix.paused) &&
               find("Mix_GetChunk", mix.getChunk));
    }
    return mix;
}

}  // namespace

const MixerLibrary& Mixer() {
    // The static is initialised on the first call only, so a failed load is kept as well and never
    // tried again. The object lives until the process exits, which lets the backend hold its
    // address.
    static const MixerLibrary mix = Load();
    return mix;
}

}  // namespace slidegate
