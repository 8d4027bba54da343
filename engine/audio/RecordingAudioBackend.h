// RecordingAudioBackend.h: the headless sound device: plays nothing, remembers every voice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace sg {

class RecordingAudioBackend final : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;  // the clip's name
        float length = 0;  // the clip's length in seconds at pitch 1
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
        bool stopped = false;
        double position = 0;  // seconds into the clip, at the last change
        double since = 0;     // real time of the last change
    };

    /// Voices play against `now`, real seconds; by default the running engine's real time
    /// (0 without an engine).
    explicit RecordingAudioBackend(std::function<double()> now = {});

    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;

    /// Every voice started, oldest first, with its settings as they are now.
    const std::vector<Voice>& voices() const { return voices_; }
    /// The voice of that id, or nullptr.
    const Voice* Find(VoiceId voice) const;
    /// How many voices of the clip called `clipName` were started.
    int StartCount(std::string_view clipName) const;
    /// Forgets every voice.
    void Clear() { voices_.clear(); }

  private:
    Voice* Get(VoiceId voice);
    // Brings a voice's position up to now, before one of its settings changes.
    void Catch(Voice& voice);
    double Position(const Voice& voice) const;

    std::function<double()> now_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace sg
