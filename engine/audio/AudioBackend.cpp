// AudioBackend.cpp: the process's current sound device, the recording one unless told otherwise.
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace sg {
namespace {

AudioBackend*& Current() {
    static AudioBackend* current = nullptr;
    return current;
}

}  // namespace

AudioBackend::~AudioBackend() {
    if (Current() == this) Current() = nullptr;
}

void Audio::SetBackend(AudioBackend* backend) {
    Current() = backend;
}

AudioBackend& Audio::Backend() {
    static RecordingAudioBackend recording;
    return Current() ? *Current() : recording;
}

}  // namespace sg
