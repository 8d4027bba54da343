// AudioManager.cpp: the sound manager's players, volumes, rate limit, delayed effects and cache.
#include "game/audio/AudioManager.h"

#include <utility>

#include "engine/asset/Assets.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/store/KeyValueStore.h"
#include "game/frame/Game.h"
#include "game/frame/UserData.h"

namespace slidegate {
namespace {

// Seconds of game time before the same effect name may start again.
constexpr double kSfxInterval = 0.5;
// Thirty frames of 1/60 s add up to a hair under 0.5 s; they count as half a second.
constexpr double kClockSlack = 1e-7;

// Adds exactly one slash and tidies nothing: "Sounds/Sfx" and "Button" give "Sounds/Sfx/Button",
// while a folder authored with a trailing slash would get two.
std::string Join(std::string_view folder, std::string_view name) {
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

// The volume is taken by reference so that the first read replaces the -1 mark; later reads skip
// the store.
float StoredVolume(float& volume, std::string_view key, float fallback) {
    if (volume == -1) volume = sg::Prefs::GetFloat(key, fallback);
    return volume;
}

// The check comes first so that the record is not built while tracing is off.
void Emit(std::string_view ev, std::string_view name) {
    if (sg::Trace::Enabled()) sg::Trace::Emit(ev, {{"name", name}});
}

}  // namespace

// ---- Volumes ----------------------------------------------------------------------------

float AudioManager::BgmVolume() {
    return StoredVolume(bgmVolume, PREF_BGM_VOLUME, DefaultBgmVolume);
}

// Works before any manager exists: the value is kept in the static and PlayBgm applies it later.
// With a multiplier of 1, a volume of 0.5 sets the player to 0.5.
void AudioManager::SetBgmVolume(float volume) {
    bgmVolume = volume;
    if (instance && instance->m_BgmSource)
        instance->m_BgmSource->SetVolume(bgmVolumeScale * DefaultBgmVolumeScale * bgmVolume);
}

float AudioManager::SfxVolume() {
    return StoredVolume(sfxVolume, PREF_SFX_VOLUME, DefaultSfxVolume);
}

// Only the stored number changes; the player's volume is left alone until the next effect reads
// it.
void AudioManager::SetSfxVolume(float volume) {
    sfxVolume = volume;
}

float AudioManager::VoiceVolume() {
    return StoredVolume(voiceVolume, PREF_VOICE_VOLUME, DefaultVoiceVolume);
}

void AudioManager::SetVoiceVolume(float volume) {
    voiceVolume = volume;
}

// Goes through SetBgmVolume rather than writing the static, so music already playing changes at
// once.
void AudioManager::ChangeBGSound(bool state) {
    SetBgmVolume(state ? 0.5f : 0.0f);
}

void AudioManager::ChangeSFXSound(bool state) {
    sfxVolume = state ? 1.0f : 0.0f;
}

// Reads through the getters, not the statics, so a volume still at its -1 mark is fetched first
// and the mark never overwrites a stored setting.
void AudioManager::Save() {
    sg::Prefs::SetFloat(PREF_BGM_VOLUME, BgmVolume());
    sg::Prefs::SetFloat(PREF_SFX_VOLUME, SfxVolume());
    sg::Prefs::SetFloat(PREF_VOICE_VOLUME, VoiceVolume());
    sg::Prefs::Save();
}

// ---- Music ------------------------------------------------------------------------------

void AudioManager::PlayBgm(std::string_view audioName, float volumeScale) {
    // Kept so that a later SetBgmVolume can apply the same multiplier. The volume is set before
    // the clip is compared, so asking for the current music again still changes its loudness.
    bgmVolumeScale = volumeScale;
    m_BgmSource->SetVolume(bgmVolumeScale * (BgmVolume() * DefaultBgmVolumeScale));
    if (const auto& current = m_BgmSource->clip()) {
        if (current->name() == audioName) {
            if (!m_BgmSource->isPlaying()) {
                m_BgmSource->Play();
                m_PauseBgm = false;
                Emit("bgm", audioName);
            }
            return;
        }
        // The old clip is released before the new one is loaded; if that load then fails, the
        // player is left with no clip.
        StopBgm(true);
    }
    m_BgmSource->SetClip(sg::LoadAudioClip(Join(m_BgmPath, audioName)));
    if (!m_BgmSource->clip()) return;  // no such music: stay silent
    m_BgmSource->Play();
    m_PauseBgm = false;
    Emit("bgm", audioName);
}

void AudioManager::StopBgm(bool clearClip) {
    if (m_BgmSource->isPlaying()) m_BgmSource->Stop();
    if (clearClip && m_BgmSource->clip()) {
        // The path comes from the clip, so the unload must precede clearing it from the player.
        sg::Assets::Unload(m_BgmSource->clip()->path());
        m_BgmSource->SetClip(nullptr);
    }
}

// The flag makes repeated calls harmless: only a change of state reaches the player. PlayBgm
// clears it whenever it starts music, so the next pause request is not ignored.
void AudioManager::pauseBgm(bool paused) {
    if (paused == m_PauseBgm) return;
    m_PauseBgm = paused;
    if (paused)
        m_BgmSource->Pause();
    else
        m_BgmSource->UnPause();
}

// ---- Effects ----------------------------------------------------------------------------

void AudioManager::PlaySfx(std::string_view audioName, float volumeScale, bool oneShot, bool isLoop,
                           float delay, std::function<void()> actionMoveCam) {
    // The limit is judged when the effect is requested, not when it sounds: with a delay of 2 s,
    // the 0.5 s window still counts from this call.
    if (!CanPlaySound(audioName)) return;
    // The name is copied because the routine may outlive the text behind the caller's view while
    // it waits.
    StartRoutine(PlaySfxRoutine(std::string(audioName), volumeScale, oneShot, isLoop, delay,
                                std::move(actionMoveCam)));
}

// Waits out the delay, loads the clip through the shared cache, sets the player's volume and
// starts the sound. `actionMoveCam` is run only for the upgrade sound; for other names it is
// ignored.
sg::Routine AudioManager::PlaySfxRoutine(std::string audioName, float volumeScale, bool oneShot,
                                         bool isLoop, float delay,
                                         std::function<void()> actionMoveCam) {
    const bool isUpgrade = audioName == upgrade;
    if (isUpgrade) {
        // One upgrade sound at a time; a second request only moves the camera.
        const bool alreadyWaiting = isPlayingUpgrade;
        // Set before the wait below, so that a request arriving during the delay sees it.
        isPlayingUpgrade = true;
        if (actionMoveCam) actionMoveCam();
        // The second request leaves without clearing the flag, which belongs to the routine still
        // waiting.
        if (alreadyWaiting) co_return;
    }
    if (delay > 0) co_await sg::WaitSeconds{delay};

    CacheClip(m_SfxPath, audioName);
    const std::shared_ptr<sg::AudioClip> clip = Cached(audioName);
    m_SfxSource->SetVolume(volumeScale * (SfxVolume() * DefaultSfxVolumeScale));
    // With both `oneShot` and `isLoop` false nothing is played or traced; with both true the clip
    // is started both ways.
    if (clip && (oneShot || isLoop)) {
        // The scale is 1 because the volume has already been set on the player.
        if (oneShot) m_SfxSource->PlayOneShot(clip, 1);
        if (isLoop) {
            m_SfxSource->loop = true;
            m_SfxSource->SetClip(clip);
            m_SfxSource->Play();
        }
        Emit("sfx", audioName);
    }
    // Cleared even when the clip was missing; otherwise one failed load would silence later
    // upgrade requests.
    if (isUpgrade) isPlayingUpgrade = false;
}

void AudioManager::PlaySfx(const std::vector<std::string>& names, float volumeScale) {
    if (names.empty()) return;
    // The picked name still passes the rate limit, so the call can stay silent if that name
    // started recently.
    PlaySfx(names[static_cast<size_t>(sg::Random::Range(0, static_cast<int>(names.size())))],
            volumeScale);
}

void AudioManager::PlaySfx(const std::shared_ptr<sg::AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    // The volume goes with this one shot and the player's own volume is not changed, unlike in the
    // named version.
    m_SfxSource->PlayOneShot(clip, SfxVolume() * DefaultSfxVolumeScale * volumeScale);
    Emit("sfx", clip->name());
}

void AudioManager::PlaySfx(const std::vector<std::shared_ptr<sg::AudioClip>>& clips,
                           float volumeScale) {
    if (clips.empty()) return;
    // A null entry can be picked; the single-clip version then plays nothing.
    PlaySfx(clips[static_cast<size_t>(sg::Random::Range(0, static_cast<int>(clips.size())))],
            volumeScale);
}

// Asking has a side effect: a true answer records a start, so call it only when the sound will
// really be requested.
bool AudioManager::CanPlaySound(std::string_view audioName) {
    const double now = sg::Time::time();
    auto it = soundFxLimit.find(audioName);
    if (it == soundFxLimit.end()) {
        soundFxLimit.emplace(std::string(audioName), now);
        return true;
    }
    // After a start at 10.0 s, a request at 10.3 s is refused and one at 10.5 s accepted. A
    // refusal leaves the recorded time alone, so rapid requests cannot push the next start further
    // away.
    if (now - it->second + kClockSlack >= kSfxInterval) {
        it->second = now;
        return true;
    }
    return false;
}

// Stops the player only; an effect still waiting out its delay will start afterwards.
void AudioManager::StopSfx() {
    m_SfxSource->Stop();
}

// Does not load anything: cache the name first, or the answer is 0, as it also is for a clip
// recorded as missing.
float AudioManager::GetLength(std::string_view audioName) const {
    const auto clip = Cached(audioName);
    return clip ? clip->length() : 0;
}

// ---- Voice ------------------------------------------------------------------------------

float AudioManager::PlayVoice(const std::shared_ptr<sg::AudioClip>& clip, float volumeScale) {
    m_VoiceSource->SetVolume(VoiceVolume() * DefaultVoiceVolume * volumeScale);
    // A null clip returns 0, but the player's volume has already been updated.
    if (!clip) return 0;
    m_VoiceSource->PlayOneShot(clip, 1);
    return clip->length();
}

void AudioManager::PlayVoice(std::string_view audioName, float volumeScale, bool playOneShot) {
    CacheClip(m_VoicePath, audioName);
    const std::shared_ptr<sg::AudioClip> clip = Cached(audioName);
    m_VoiceSource->SetVolume(VoiceVolume() * DefaultVoiceVolume * volumeScale);
    if (!clip) return;
    // A one-shot leaves the player's own clip in place; the other branch replaces it.
    if (playOneShot) {
        m_VoiceSource->PlayOneShot(clip, 1);
    } else {
        m_VoiceSource->SetClip(clip);
        m_VoiceSource->Play();
    }
}

void AudioManager::SetVoicePitch(float pitch) {
    m_VoiceSource->SetPitch(pitch);
}

// ---- Cache ------------------------------------------------------------------------------

void AudioManager::CacheClip(std::string_view path, std::string_view audioName) {
    // The key is the bare name without its folder, so an effect and a voice of the same name share
    // one entry and whichever was cached first is used.
    if (m_AudioDict.contains(audioName)) return;
    const std::string assetPath = Join(path, audioName);
    std::shared_ptr<sg::AudioClip> clip = sg::LoadAudioClip(assetPath);
    if (!clip) sg::Log::Error("audioclip not found " + assetPath);
    // A failed load is stored as null, so later requests find the entry and do not try the file
    // again.
    m_AudioDict.emplace(std::string(audioName), std::move(clip));
}

// An existing entry wins, even one recorded as missing; clear the name first to replace it.
void AudioManager::CacheClip(std::shared_ptr<sg::AudioClip> clip, std::string_view audioName) {
    if (!m_AudioDict.contains(audioName))
        m_AudioDict.emplace(std::string(audioName), std::move(clip));
}

void AudioManager::CacheSfx(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        CacheClip(m_SfxPath, name);
}

void AudioManager::CacheSfx(std::string_view audioName) {
    CacheClip(m_SfxPath, audioName);
}

// Erasing a name also forgets that it was missing, so the next request tries the file again.
void AudioManager::ClearCacheClip(std::string_view audioName, bool unloadClip) {
    auto it = m_AudioDict.find(audioName);
    if (it == m_AudioDict.end()) return;
    if (unloadClip && it->second) sg::Assets::Unload(it->second->path());
    m_AudioDict.erase(it);
}

void AudioManager::ClearCacheClip() {
    // Missing clips are held as null and have no path to unload.
    for (const auto& [name, clip] : m_AudioDict)
        if (clip) sg::Assets::Unload(clip->path());
    m_AudioDict.clear();
}

// Null means either not cached or cached as missing; callers treat the two alike.
std::shared_ptr<sg::AudioClip> AudioManager::Cached(std::string_view audioName) const {
    auto it = m_AudioDict.find(audioName);
    return it != m_AudioDict.end() ? it->second : nullptr;
}

// ---- Named sounds -----------------------------------------------------------------------

void AudioManager::ClickButton() {
    // Named sounds sent through PlaySfx obey its rate limit, so a second press within 0.5 s is
    // silent.
    PlaySfx("Button");
}
void AudioManager::Freeze() {
    PlaySfx("freeze");
}
void AudioManager::Faild() {
    PlaySfx("move_fail");
}
void AudioManager::PushEntity() {
    // Board cues bypass the rate limit, so two pushes in quick succession both sound.
    PlayFeedback(mBlock, "mBlock");
}
void AudioManager::PushSpring() {
    PlayFeedback(mSpring, "mSpring");
}
void AudioManager::Moving() {
    PlayFeedback(mMoving, "mMoving");
}
void AudioManager::BackButton() {
    PlaySfx("back");
}
void AudioManager::ShowPopup() {
    PlaySfx("popup_show");
}
void AudioManager::PlayButtonTapSfx() {
    PlaySfx(m_ButtonTapSfx);
}

void AudioManager::PlayFeedback(const FeedbackSequence& sequence, std::string_view name) {
    // Traced before the clip is looked up, so the cue is reported even when its sound is missing.
    Emit("feedback", name);
    CacheClip(m_SfxPath, sequence.clip);
    // Its own player at its own volume: the effects switch does not silence the board's cues.
    if (auto clip = Cached(sequence.clip)) m_FeedbackSource->PlayOneShot(clip, sequence.volume);
    // sequence.vibrate: no vibration motor on desktop.
}

// ---- Lifecycle --------------------------------------------------------------------------

void AudioManager::Awake() {
    if (instance) {
        // The newcomer gives way and returns before creating players, so the first manager and its
        // music carry on.
        sg::Destroy(node());
        return;
    }
    // Keeps the manager's node across scene changes, which lets the music continue.
    sg::Engine::Current().DontDestroyOnLoad(node());
    instance = this;
    m_BgmSource = Channel("Bgm", true);
    m_SfxSource = Channel("Sfx", false);
    m_VoiceSource = Channel("Voice", false);
    m_FeedbackSource = Channel("Feedback", false);
}

// Finds or creates the named child and its player. `loop` applies only to a player created here;
// one authored in the scene keeps its own settings.
sg::AudioSource* AudioManager::Channel(std::string_view nodeName, bool loop) {
    sg::Node* child = node()->Find(nodeName);
    if (!child) child = node()->CreateChild(std::string(nodeName));
    if (auto* authored = child->GetComponent<sg::AudioSource>()) return authored;
    auto* source = child->AddComponent<sg::AudioSource>();
    source->loop = loop;
    return source;
}

void AudioManager::Start() {
    if (instance.get() != this) return;  // a second copy, going at the end of this frame
    // Needs the players made in Awake. The music starts at the stored volume, and the switches
    // below may then change it.
    PlayBgm("Comedy (loop)", 1);
    // A manager started before the launch keeps the stored volumes.
    if (!Game::Data) return;
    const UserData& record = Game::Data->Load<UserData>();
    // Replaces the volume just used: with music on, the player drops from the default 1 to 0.5;
    // with it off, the music goes on playing at 0.
    ChangeBGSound(record.musicOn);
    ChangeSFXSound(record.soundOn);
}

}  // namespace slidegate
