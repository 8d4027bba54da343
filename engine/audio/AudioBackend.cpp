// AudioBackend.cpp: the sound device in use: the one the front end chose, or else the running
// engine's own recording one.
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"

namespace sg {
namespace {

// The device the front end opened: there is one per process, and its owner clears it.
AudioBackend*& Chosen() {
    static AudioBackend* chosen = nullptr;
    return chosen;
}

// Each engine records its own voices, so one game's sounds never reach another's.
class EngineAudio final : public EngineSystem {
  public:
    RecordingAudioBackend recording;
};

}  // namespace

AudioBackend::~AudioBackend() {
    if (Chosen() == this) Chosen() = nullptr;
}

void Audio::SetBackend(AudioBackend* backend) {
    Chosen() = backend;
}

AudioBackend& Audio::Backend() {
    return Chosen() ? *Chosen() : Engine::Current().GetSystem<EngineAudio>().recording;
}

}  // namespace sg
