// AudioManager.h: the run's one sound manager: music, effects, voice and the board's cues.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/audio/FeedbackSequence.h"

namespace slidegate {

class AudioManager : public sg::Component {
  public:
    /// The one manager; empty until one is created, and again once it is destroyed.
    static inline sg::Ref<AudioManager> instance;

    static constexpr float DefaultBgmVolume = 1;
    static constexpr float DefaultSfxVolume = 1;
    static constexpr float DefaultVoiceVolume = 1;
    static constexpr float DefaultBgmVolumeScale = 1;
    static constexpr float DefaultSfxVolumeScale = 1;
    static constexpr float DefaultVoiceVolumeScale = 1;
    // Current channel volumes; -1 until first read from the store.
    static inline float bgmVolume = -1;
    static inline float sfxVolume = -1;
    static inline float voiceVolume = -1;
    /// The multiplier passed with the last PlayBgm.
    static inline float bgmVolumeScale = 1;

    static constexpr std::string_view PREF_BGM_VOLUME = "BGM_VOLUME";
    static constexpr std::string_view PREF_SFX_VOLUME = "SFX_VOLUME";
    static constexpr std::string_view PREF_VOICE_VOLUME = "VOICE_VOLUME";
    static constexpr std::string_view upgrade = "upgrade";
    static constexpr std::string_view upgrade_sucess = "sound_nangcapxongphong";
    static constexpr std::string_view level_Up = "level_up4";

    // Authored values.
    FeedbackSequence mBlock{"block_push"};
    FeedbackSequence mMoving{"swipe"};
    FeedbackSequence mSpring{"spring"};
    std::string m_BgmPath = "Sounds/Bgm";
    std::string m_SfxPath = "Sounds/Sfx";
    std::string m_VoicePath = "Sounds/Voice";
    std::string m_ButtonTapSfx = "sfx_button_tap";

    template <class V>
    void Fields(V& v) {
        v("mBlock", mBlock);
        v("mMoving", mMoving);
        v("mSpring", mSpring);
        v("m_BgmPath", m_BgmPath);
        v("m_SfxPath", m_SfxPath);
        v("m_VoicePath", m_VoicePath);
        v("m_ButtonTapSfx", m_ButtonTapSfx);
    }

    const std::string& sfxPath() const { return m_SfxPath; }
    const std::string& bgmPath() const { return m_BgmPath; }
    const std::string& voicePath() const { return m_VoicePath; }
    sg::AudioSource* voiceSource() const { return m_VoiceSource.get(); }
    /// The players of the music, the effects and the feedback cues.
    sg::AudioSource* bgmSource() const { return m_BgmSource.get(); }
    sg::AudioSource* sfxSource() const { return m_SfxSource.get(); }
    sg::AudioSource* feedbackSource() const { return m_FeedbackSource.get(); }

    // Volumes. Reading one that is not known yet reads its key (default 1).
    static float BgmVolume();
    /// Also sets the music player's volume at once.
    static void SetBgmVolume(float volume);
    static float SfxVolume();
    static void SetSfxVolume(float volume);
    static float VoiceVolume();
    static void SetVoiceVolume(float volume);
    /// The music switch: music volume 0.5 when on, 0 when off.
    static void ChangeBGSound(bool state);
    /// The effects switch: effects volume 1 when on, 0 when off.
    static void ChangeSFXSound(bool state);
    /// Stores the three volumes under their keys and flushes the store.
    static void Save();

    // Music.
    /// Plays "Sounds/Bgm/<audioName>"; the same name already set up is only started again if
    /// it is not playing, another name unloads the old clip first.
    void PlayBgm(std::string_view audioName, float volumeScale = 1);
    /// Stops the music; with `clearClip` also unloads its clip.
    void StopBgm(bool clearClip);
    /// true pauses the music, false resumes it where it was.
    void pauseBgm(bool paused);

    // Effects.
    /// The rate-limited effect "Sounds/Sfx/<audioName>": dropped within 0.5 s of game time of
    /// the last accepted start of that name; otherwise played after `delay` seconds of game
    /// time, once (`oneShot`) and/or as the looping clip of the effects player (`isLoop`).
    void PlaySfx(std::string_view audioName, float volumeScale = 1, bool oneShot = true,
                 bool isLoop = false, float delay = 0, std::function<void()> actionMoveCam = {});
    /// One of `names`, picked at random; nothing for an empty list.
    void PlaySfx(const std::vector<std::string>& names, float volumeScale = 1);
    /// `clip` once on the effects player, with no rate limit and no cache.
    void PlaySfx(const std::shared_ptr<sg::AudioClip>& clip, float volumeScale = 1);
    /// One of `clips`, picked at random; nothing for an empty list.
    void PlaySfx(const std::vector<std::shared_ptr<sg::AudioClip>>& clips, float volumeScale = 1);
    /// The rate limit: true (and the name's clock set to now) when `audioName` last started
    /// 0.5 s of game time ago or more, or never.
    bool CanPlaySound(std::string_view audioName);
    void StopSfx();
    /// Seconds of the cached clip of that name; 0 when none is cached.
    float GetLength(std::string_view audioName) const;

    // Voice.
    /// Plays `clip` once on the voice player; returns its length in seconds.
    float PlayVoice(const std::shared_ptr<sg::AudioClip>& clip, float volumeScale = 1);
    /// Plays "Sounds/Voice/<audioName>" once, or as the voice player's own clip.
    void PlayVoice(std::string_view audioName, float volumeScale = 1, bool playOneShot = true);
    void SetVoicePitch(float pitch);

    // Cache, shared by effects and voice.
    /// Loads "<path>/<audioName>" under `audioName` unless that name is cached. A missing clip
    /// logs "audioclip not found <path>/<audioName>" once and stays cached as missing.
    void CacheClip(std::string_view path, std::string_view audioName);
    void CacheClip(std::shared_ptr<sg::AudioClip> clip, std::string_view audioName);
    void CacheSfx(const std::vector<std::string>& names);
    void CacheSfx(std::string_view audioName);
    void ClearCacheClip(std::string_view audioName, bool unloadClip);
    /// Unloads every cached clip and empties the cache.
    void ClearCacheClip();

    // The sounds the rest of the game asks for by what happened.
    void ClickButton();
    void Freeze();
    void Faild();
    /// A block, wooden block, spike or sand was hit.
    void PushEntity();
    void PushSpring();
    /// A swipe started.
    void Moving();
    void BackButton();
    void ShowPopup();
    void PlayButtonTapSfx();

    void Awake() override;
    void Start() override;

    /// Plays a feedback sequence; `name` is what the trace reports ("mBlock", ...).
    void PlayFeedback(const FeedbackSequence& sequence, std::string_view name);

  private:
    sg::Routine PlaySfxRoutine(std::string audioName, float volumeScale, bool oneShot, bool isLoop,
                               float delay, std::function<void()> actionMoveCam);
    sg::AudioSource* Channel(std::string_view nodeName, bool loop);
    std::shared_ptr<sg::AudioClip> Cached(std::string_view audioName) const;

    sg::Ref<sg::AudioSource> m_BgmSource;
    sg::Ref<sg::AudioSource> m_SfxSource;
    sg::Ref<sg::AudioSource> m_VoiceSource;
    sg::Ref<sg::AudioSource> m_FeedbackSource;
    // Game time of the last accepted start of each effect name.
    std::map<std::string, double, std::less<>> soundFxLimit;
    // Clips by name; a missing clip stays as nullptr so it is reported once.
    std::map<std::string, std::shared_ptr<sg::AudioClip>, std::less<>> m_AudioDict;
    bool m_PauseBgm = false;
    // An "upgrade" effect is waiting to start.
    bool isPlayingUpgrade = false;
};

}  // namespace slidegate
