// AudioSource.cpp: a player's calls passed to the current backend, voice by voice.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

namespace sg {

// Drives the current backend through voice ids. voice_ belongs to the player's own clip, and
// oneShots_ holds the overlapping voices, each with its own scale. Volume, pitch, pause and stop
// changes go to both, while Play and PlayOneShot pass the stored volume and pitch to new voices.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Audio::Backend().Stop(std::exchange(voice_, 0));
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioBackend& backend = Audio::Backend();
    backend.SetVolume(voice_, volume_);
    // Keeping each scale apart stops changes compounding: volume 0.5 with scale 0.5 sends 0.25,
    // and a later volume of 1 sends 0.5.
    for (const OneShot& shot : oneShots_)
        backend.SetVolume(shot.voice, volume_ * shot.volumeScale);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    AudioBackend& backend = Audio::Backend();
    backend.SetPitch(voice_, pitch_);
    for (const OneShot& shot : oneShots_)
        backend.SetPitch(shot.voice, pitch_);
}

void AudioSource::Play() {
    AudioBackend& backend = Audio::Backend();
    // Zeroing voice_ before the clip check leaves no stale id when there is no clip to start.
    backend.Stop(std::exchange(voice_, 0));
    if (clip_) voice_ = backend.Start(clip_, {volume_, pitch_, loop});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // Pruning at each new one-shot keeps ended voices from piling up in the list.
    ForgetFinishedOneShots();
    const VoiceId voice = Audio::Backend().Start(std::move(clip), {volume_ * volumeScale, pitch_});
    // A zero id means no voice was started, so there is nothing to track.
    if (voice) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Pause() {
    paused_ = true;
    AudioBackend& backend = Audio::Backend();
    backend.Pause(voice_);
    for (const OneShot& shot : oneShots_)
        backend.Pause(shot.voice);
}

void AudioSource::UnPause() {
    paused_ = false;
    AudioBackend& backend = Audio::Backend();
    backend.Resume(voice_);
    for (const OneShot& shot : oneShots_)
        backend.Resume(shot.voice);
}

void AudioSource::Stop() {
    paused_ = false;
    AudioBackend& backend = Audio::Backend();
    backend.Stop(std::exchange(voice_, 0));
    for (const OneShot& shot : oneShots_)
        backend.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return Audio::Backend().IsPlaying(voice_);
}

// Enabling again does not restart anything here, since Stop drops the voice ids.
void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::ForgetFinishedOneShots() {
    // A paused one-shot is not playing but must still hear UnPause.
    if (paused_) return;
    std::erase_if(oneShots_,
                  [](const OneShot& shot) { return !Audio::Backend().IsPlaying(shot.voice); });
}

}  // namespace sg
