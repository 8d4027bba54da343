// SdlMixerBackend.cpp: clips are converted once to the device's format and kept while they
// may sound; each voice is a mixer channel, told apart from a later voice on the same channel,
// or waits in a list until the device is open.
#include "app/audio/SdlMixerBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "app/audio/MixerLibrary.h"
#include "engine/audio/AudioClip.h"

namespace slidegate {
namespace {
// Plays voices on mixer channels under ids that hold good before and after the device opens. Start
// either queues a voice in waiting_ or hands it to Play, and Open passes the queued ones through
// Play with their ids unchanged. Play drops conversions no longer needed, gets the clip's chunk,
// starts a channel and records the voice in channelVoice_. The other calls look an id up in the
// queue and in that table.
constexpr int kChannels = 32;
// Truncates after clamping: with MIX_MAX_VOLUME at 128, 0.7 gives 89 and anything above 1 gives
// 128.
int ToMixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}
}  // namespace

bool SdlMixerBackend::Open() {
    // The first attempt decides: a repeated call returns its result without trying the device
    // again.
    if (tried_) return opened_;
    tried_ = true;
    // The queue is emptied before any step that can fail, so each early return below drops the
    // waiting voices.
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    mix_ = &Mixer();
    if (!mix_->error.empty()) {
        error_ = mix_->error;
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    if (mix_->openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may settle on another rate or channel count than asked for; ChunkFor converts to
    // what is read here.
    mix_->querySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    mix_->allocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    opened_ = true;
    for (const Waiting& voice : waiting)
        if (const int channel = Play(voice.voice, voice.clip, voice.settings);
            channel >= 0 && voice.paused)
            mix_->pause(channel);
    return true;
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!opened_) return;
    // Order matters: channels stop before their chunks are freed, and chunks go while the mixer is
    // still open. The sample buffers outlive this body as members.
    mix_->haltChannel(-1);
    for (auto& [clip, converted] : converted_)
        mix_->freeChunk(converted.chunk);
    mix_->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const sg::AudioClip>& clip) {
    // The clip's address is a sound key because the entry shares ownership of the clip, so no
    // other clip can take that address meanwhile.
    if (auto it = converted_.find(clip.get()); it != converted_.end()) return it->second.chunk;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                          clip->sampleRate(), deviceFormat_, static_cast<Uint8>(deviceChannels_),
                          deviceRate_) < 0)
        return nullptr;
    const auto& samples = clip->samples();
    const int bytes = static_cast<int>(samples.size() * sizeof(std::int16_t));
    Converted converted;
    converted.clip = clip;
    // SDL converts in place, so the buffer needs room for growth: 1000 bytes of 16-bit mono at
    // 22050 Hz become about 4000 as 16-bit stereo at 44100 Hz.
    converted.bytes.resize(static_cast<size_t>(bytes) *
                           static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(converted.bytes.data(), samples.data(), static_cast<size_t>(bytes));
    cvt.buf = converted.bytes.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    converted.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
    // The chunk points into bytes rather than copying it, so bytes must not be resized from here
    // on. Moving the vector into the map keeps its buffer in place.
    converted.chunk =
        mix_->quickLoadRaw(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) return nullptr;
    Mix_Chunk* chunk = converted.chunk;
    converted_.emplace(clip.get(), std::move(converted));
    return chunk;
}

void SdlMixerBackend::ReleaseUnused() {
    // A clip only this backend still holds, and no channel plays, is freed.
    for (auto it = converted_.begin(); it != converted_.end();) {
        bool playing = false;
        // Both tests are needed: getChunk still returns a channel's last chunk after it has ended.
        // A paused channel counts as playing, so its clip is kept.
        for (int ch = 0; ch < kChannels; ++ch)
            playing = playing || (mix_->playing(ch) && mix_->getChunk(ch) == it->second.chunk);
        if (!playing && it->second.clip.use_count() == 1) {
            mix_->freeChunk(it->second.chunk);
            it = converted_.erase(it);
        } else {
            ++it;
        }
    }
}

sg::VoiceId SdlMixerBackend::Start(std::shared_ptr<const sg::AudioClip> clip,
                                   const sg::VoiceSettings& settings) {
    // 0 is the id for no voice.
    if ((tried_ && !opened_) || !clip || clip->frames() == 0) return 0;
    const sg::VoiceId voice = nextVoice_++;
    if (!opened_) {
        waiting_.push_back({voice, std::move(clip), settings});
        return voice;
    }
    return Play(voice, clip, settings) >= 0 ? voice : 0;
}

int SdlMixerBackend::Play(sg::VoiceId voice, const std::shared_ptr<const sg::AudioClip>& clip,
                          const sg::VoiceSettings& settings) {
    ReleaseUnused();
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    // The first -1 picks any free channel, the loop count is -1 for endless or 0 for once, and the
    // last -1 sets no time limit.
    const int channel = mix_->playChannelTimed(-1, chunk, settings.loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return -1;
    // A channel keeps the volume of its previous voice, so it is set on every start.
    mix_->volume(channel, ToMixVolume(settings.volume));
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return channel;
}

SdlMixerBackend::Waiting* SdlMixerBackend::WaitingVoice(sg::VoiceId voice) {
    for (Waiting& waiting : waiting_)
        if (waiting.voice == voice) return &waiting;
    return nullptr;
}

int SdlMixerBackend::ChannelOf(sg::VoiceId voice) const {
    // Idle entries in channelVoice_ hold 0, so looking up 0 would match an unused channel.
    if (voice == 0 || !opened_) return -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (channelVoice_[static_cast<size_t>(ch)] == voice) return ch;
    return -1;
}

void SdlMixerBackend::SetVolume(sg::VoiceId voice, float volume) {
    if (Waiting* waiting = WaitingVoice(voice)) waiting->settings.volume = volume;
    if (int ch = ChannelOf(voice); ch >= 0) mix_->volume(ch, ToMixVolume(volume));
}

void SdlMixerBackend::SetPitch(sg::VoiceId, float) {}

void SdlMixerBackend::Pause(sg::VoiceId voice) {
    if (Waiting* waiting = WaitingVoice(voice)) waiting->paused = true;
    if (int ch = ChannelOf(voice); ch >= 0) mix_->pause(ch);
}

void SdlMixerBackend::Resume(sg::VoiceId voice) {
    if (Waiting* waiting = WaitingVoice(voice)) waiting->paused = false;
    if (int ch = ChannelOf(voice); ch >= 0) mix_->resume(ch);
}

void SdlMixerBackend::Stop(sg::VoiceId voice) {
    std::erase_if(waiting_, [voice](const Waiting& waiting) { return waiting.voice == voice; });
    if (int ch = ChannelOf(voice); ch >= 0) {
        mix_->haltChannel(ch);
        channelVoice_[static_cast<size_t>(ch)] = 0;
    }
}

bool SdlMixerBackend::IsPlaying(sg::VoiceId voice) const {
    for (const Waiting& waiting : waiting_)
        if (waiting.voice == voice) return !waiting.paused;
    const int ch = ChannelOf(voice);
    // The table keeps an id after its sound ends, so the mixer is asked; it reports paused
    // channels as playing, hence the second test.
    return ch >= 0 && mix_->playing(ch) && !mix_->paused(ch);
}

}  // namespace slidegate
