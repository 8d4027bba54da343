// SdlMixerBackend.h: the sound device of the desktop game: voices mixed by SDL2_mixer.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace slidegate {

struct MixerLibrary;

class SdlMixerBackend final : public sg::AudioBackend {
  public:
    /// Takes voices at once but opens the device only on Open(): opening it can take a tenth of
    /// a second (longer on a machine without one), which the window spends after its first
    /// picture is shown. Voices started before then wait and sound once the device is open.
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;

    /// Opens the audio device and starts the voices that wait; false, with the reason in
    /// Error(), when it cannot (a machine without sound keeps the game silent rather than
    /// stopping it): the waiting voices are dropped and no later voice starts.
    bool Open();
    bool Opened() const { return opened_; }
    const std::string& Error() const { return error_; }

    sg::VoiceId Start(std::shared_ptr<const sg::AudioClip> clip,
                      const sg::VoiceSettings& settings) override;
    void SetVolume(sg::VoiceId voice, float volume) override;
    /// SDL2_mixer plays every clip at its own speed: the pitch is kept but not heard.
    void SetPitch(sg::VoiceId voice, float pitch) override;
    void Pause(sg::VoiceId voice) override;
    void Resume(sg::VoiceId voice) override;
    void Stop(sg::VoiceId voice) override;
    bool IsPlaying(sg::VoiceId voice) const override;

  private:
    /// A voice started before the device was open, as it stands now.
    struct Waiting {
        sg::VoiceId voice;
        std::shared_ptr<const sg::AudioClip> clip;
        sg::VoiceSettings settings;
        bool paused = false;
    };
    struct Converted {
        std::shared_ptr<const sg::AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<unsigned char> bytes;  // the chunk's samples, in the device's format
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<const sg::AudioClip>& clip);
    /// The mixer channel still playing `voice`, or -1.
    int ChannelOf(sg::VoiceId voice) const;
    /// Plays `clip` on a free channel as `voice`; the channel, or -1.
    int Play(sg::VoiceId voice, const std::shared_ptr<const sg::AudioClip>& clip,
             const sg::VoiceSettings& settings);
    Waiting* WaitingVoice(sg::VoiceId voice);
    void ReleaseUnused();

    const MixerLibrary* mix_ = nullptr;  // the mixer's functions, once Open() has found them
    bool opened_ = false;
    bool tried_ = false;  // Open() was called
    std::vector<Waiting> waiting_;
    std::string error_;
    int deviceRate_ = 44100, deviceChannels_ = 2;
    unsigned short deviceFormat_ = 0;
    std::vector<sg::VoiceId> channelVoice_;  // which voice each mixer channel last started
    std::map<const sg::AudioClip*, Converted> converted_;
    sg::VoiceId nextVoice_ = 1;
};

}  // namespace slidegate
