// WebAudio.h: the players' sound through the browser's Web Audio, clips uploaded once each.
#pragma once

#include <map>

#include "engine/audio/AudioBackend.h"

namespace slidegate {

class WebAudio final : public sg::AudioBackend {
  public:
    sg::VoiceId Start(std::shared_ptr<const sg::AudioClip> clip,
                      const sg::VoiceSettings& settings) override;
    void SetVolume(sg::VoiceId voice, float volume) override;
    void SetPitch(sg::VoiceId voice, float pitch) override;
    void Pause(sg::VoiceId voice) override;
    void Resume(sg::VoiceId voice) override;
    void Stop(sg::VoiceId voice) override;
    bool IsPlaying(sg::VoiceId voice) const override;

  private:
    /// The clips the browser holds, by the number it knows them by; kept alive here.
    std::map<const sg::AudioClip*, std::pair<int, std::shared_ptr<const sg::AudioClip>>> clips_;
    sg::VoiceId nextVoice_ = 1;
};

}  // namespace slidegate
