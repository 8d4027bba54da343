// RecordingAudioBackend.cpp: voices that advance with real time and end with their clip.
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"

namespace sg {
namespace {

// Simulates playback by arithmetic: Start appends a record, and Position adds the time elapsed
// since the last change, scaled by pitch, to the stored position. Changes to pitch, pause or stop
// first call Catch, which banks the progress made under the old settings. Records outlive their
// playback, so lookups and counts still see ended voices until Clear.
double EngineRealTime() {
    return Engine::HasCurrent() ? Time::unscaledTime() : 0;
}

}  // namespace

RecordingAudioBackend::RecordingAudioBackend(std::function<double()> now)
    : now_(now ? std::move(now) : EngineRealTime) {}

VoiceId RecordingAudioBackend::Start(std::shared_ptr<const AudioClip> clip,
                                     const VoiceSettings& settings) {
    if (!clip) return 0;
    Voice voice;
    voice.id = nextId_++;
    voice.clip = clip->name();
    voice.length = clip->length();
    voice.volume = settings.volume;
    voice.pitch = settings.pitch;
    voice.loop = settings.loop;
    voice.since = now_();
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Volume does not affect the position, so no Catch is needed.
    if (Voice* v = Get(voice)) v->volume = volume;
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Get(voice)) {
        // Two seconds at pitch 1, then one at pitch 2, gives 4; without this the new pitch would
        // cover all three and give 6.
        Catch(*v);
        v->pitch = pitch;
    }
}

void RecordingAudioBackend::Pause(VoiceId voice) {
    if (Voice* v = Get(voice)) {
        // Must precede the flag: once paused is set, Position returns the stored value and the
        // progress since the last change is lost.
        Catch(*v);
        v->paused = true;
    }
}

void RecordingAudioBackend::Resume(VoiceId voice) {
    if (Voice* v = Get(voice)) {
        // Still paused here, so the position stays put and only since moves, which leaves the
        // paused time out.
        Catch(*v);
        v->paused = false;
    }
}

void RecordingAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Get(voice)) {
        Catch(*v);
        v->stopped = true;
    }
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || v->paused || v->stopped) return false;
    return v->loop || Position(*v) < v->length;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
    // Ids grow with each start, so the list is sorted by id.
    auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                               [](const Voice& v, VoiceId id) { return v.id < id; });
    // lower_bound may land on a later id, so the match is checked; id 0 finds nothing because ids
    // start at 1.
    return it != voices_.end() && it->id == voice ? &*it : nullptr;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Get(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

int RecordingAudioBackend::StartCount(std::string_view clipName) const {
    return static_cast<int>(std::count_if(
        voices_.begin(), voices_.end(), [clipName](const Voice& v) { return v.clip == clipName; }));
}

void RecordingAudioBackend::Catch(Voice& voice) {
    // Position reads the old since, so it must run before since is reset.
    voice.position = Position(voice);
    voice.since = now_();
}

double RecordingAudioBackend::Position(const Voice& voice) const {
    if (voice.paused || voice.stopped) return voice.position;
    return voice.position + (now_() - voice.since) * std::fabs(voice.pitch);
}

}  // namespace sg
