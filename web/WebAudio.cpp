// WebAudio.cpp: each voice is a buffer source in the page's audio context.
#include "web/WebAudio.h"

extern "C" {
int sg_audio_clip(int id, int channels, int rate, const std::int16_t* samples, int frames);
// Voice numbers cross to the page as doubles, which hold whole numbers exactly up to 2^53.
int sg_audio_start(double voice, int clip, double volume, double pitch, int loop);
void sg_audio_set(double voice, double volume, double pitch);
void sg_audio_pause(double voice, int pause);
void sg_audio_stop(double voice);
int sg_audio_playing(double voice);
}

namespace slidegate {

sg::VoiceId WebAudio::Start(std::shared_ptr<const sg::AudioClip> clip,
                            const sg::VoiceSettings& settings) {
    if (!clip) return 0;
    // Looked up by address; the entry's shared pointer keeps the clip alive, so no other clip can
    // turn up at the same address.
    auto it = clips_.find(clip.get());
    if (it == clips_.end()) {
        // Entries are never erased, so the size plus one is always a fresh number, starting at 1.
        const int id = static_cast<int>(clips_.size()) + 1;
        if (!sg_audio_clip(id, clip->channels(), clip->sampleRate(), clip->samples().data(),
                           static_cast<int>(clip->frames())))
            return 0;  // the browser has no Web Audio
        it = clips_.emplace(clip.get(), std::make_pair(id, clip)).first;
    }
    // The number is used up even if the start fails; 0 is left to mean that no voice began.
    const sg::VoiceId voice = nextVoice_++;
    if (!sg_audio_start(static_cast<double>(voice), it->second.first, settings.volume,
                        settings.pitch, settings.loop))
        return 0;
    return voice;
}

void WebAudio::SetVolume(sg::VoiceId voice, float volume) {
    // Volume and pitch share one page call; here 0 fills the pitch's place, and SetPitch puts -1
    // in the volume's.
    sg_audio_set(static_cast<double>(voice), volume, 0);
}

void WebAudio::SetPitch(sg::VoiceId voice, float pitch) {
    sg_audio_set(static_cast<double>(voice), -1, pitch);
}

void WebAudio::Pause(sg::VoiceId voice) {
    sg_audio_pause(static_cast<double>(voice), 1);
}

void WebAudio::Resume(sg::VoiceId voice) {
    sg_audio_pause(static_cast<double>(voice), 0);
}

void WebAudio::Stop(sg::VoiceId voice) {
    sg_audio_stop(static_cast<double>(voice));
}

bool WebAudio::IsPlaying(sg::VoiceId voice) const {
    // Asked of the page each time, since no record of running voices is kept here.
    return sg_audio_playing(static_cast<double>(voice));
}

}  // namespace slidegate
