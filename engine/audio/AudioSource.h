// AudioSource.h: a player on a node: its own clip, and one-shots that overlap it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace sg {

class AudioSource : public Component {
  public:
    /// Read by Play: whether the player's own clip starts over at its end.
    bool loop = false;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    /// Clamped to 0..1; applies at once to everything this player sounds.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback speed of everything this player sounds, at once.
    void SetPitch(float pitch);
    /// Seconds of the player's clip at pitch 1; 0 without a clip.
    float clipLength() const { return clip_ ? clip_->length() : 0; }

    /// Starts the player's clip from its beginning (nothing without a clip).
    void Play();
    /// Sounds `clip` once over whatever plays, at volume × `volumeScale`. Stop, Pause and
    /// the player's volume reach it too.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Pause();
    /// Goes on where Pause left off.
    void UnPause();
    /// Stops the clip and every one-shot.
    void Stop();
    /// The player's own clip is sounding (not paused, not finished); one-shots do not count.
    bool isPlaying() const;

    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    void ForgetFinishedOneShots();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    VoiceId voice_ = 0;
    bool paused_ = false;  // Pause was called and neither UnPause nor Stop since
    std::vector<OneShot> oneShots_;
};

}  // namespace sg
