// AudioBackend.h: what a sound device does with the players' calls, and which device is used.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace sg {

/// Names one sounding clip on a backend; 0 names nothing.
using VoiceId = std::uint64_t;

/// How a voice starts.
struct VoiceSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed; 1 is as recorded
    bool loop = false;
};

class AudioBackend {
  public:
    AudioBackend() = default;
    AudioBackend(const AudioBackend&) = delete;
    AudioBackend& operator=(const AudioBackend&) = delete;
    /// A backend that is still the current one hands over to the recording one.
    virtual ~AudioBackend();

    /// Starts `clip` from its beginning on a new voice. The backend keeps the clip alive while
    /// the voice sounds. Returns 0 when the voice could not start.
    virtual VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    // The calls below ignore ids they do not know (a voice long finished).
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Sounding now: started and neither paused, stopped nor played to its end.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

class Audio {
  public:
    /// The backend every AudioSource plays through; nullptr restores the running engine's
    /// recording one (the default). Set it before anything plays: voices are not moved from one
    /// to another.
    static void SetBackend(AudioBackend* backend);
    static AudioBackend& Backend();
};

}  // namespace sg
