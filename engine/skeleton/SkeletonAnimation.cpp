// SkeletonAnimation.cpp: track timing, completion, events and skins of a skeleton.
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace sg {
namespace {

// Frame steps summed in floats land a hair short of authored times; an end or an event this
// close counts as reached, so it is not put off to the next frame.
constexpr float kTimeEpsilon = 1e-5f;

}  // namespace

void SkeletonAnimation::Awake() {
    if (!initialSkinName.empty()) SetSkin(initialSkinName);
}

void SkeletonAnimation::Update() {
    // A skeleton at rest (no track, or only finished one-shots) has nothing to advance: it
    // sleeps until an animation is set.
    if (std::none_of(tracks_.begin(), tracks_.end(),
                     [](const auto& entry) { return entry && !entry->complete_; })) {
        SetAsleep(true);
        return;
    }
    const float seconds = static_cast<float>(Time::deltaTime()) * std::max(timeScale, 0.0f);
    if (seconds <= 0) return;
    // Callbacks may set or clear tracks: walk the entries playing now, each only while it is
    // still current, and keep replaced ones alive until the walk is over.
    std::vector<TrackEntry*> playing;
    for (const auto& entry : tracks_)
        if (entry) playing.push_back(entry.get());
    updating_ = true;
    for (TrackEntry* entry : playing)
        if (IsCurrent(entry)) Advance(*entry, seconds);
    updating_ = false;
    retired_.clear();
}

void SkeletonAnimation::Advance(TrackEntry& entry, float seconds) {
    if (entry.complete_) return;
    float remaining = seconds;
    for (;;) {
        const float end = entry.duration;
        if (entry.trackTime + remaining + kTimeEpsilon < end) {
            entry.trackTime += remaining;
            FireEventsUpTo(entry, entry.trackTime);
            return;
        }
        remaining = std::max(0.0f, entry.trackTime + remaining - end);
        entry.trackTime = end;
        if (!FireEventsUpTo(entry, end)) return;
        if (!entry.loop) {
            entry.complete_ = true;
            if (entry.Complete) entry.Complete(entry);
            return;
        }
        if (entry.Complete) entry.Complete(entry);
        // A zero duration (only from data built in code) would never use up the time.
        if (!IsCurrent(&entry) || end <= 0) return;
        entry.trackTime = 0;
        entry.nextEvent_ = 0;
    }
}

bool SkeletonAnimation::FireEventsUpTo(TrackEntry& entry, float time) {
    const auto& events = entry.animation_->events;
    while (entry.nextEvent_ < events.size() &&
           events[entry.nextEvent_].time <= time + kTimeEpsilon) {
        const SkeletonEvent& event = events[entry.nextEvent_++].event;
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners)
            listener(entry, event);
        if (!IsCurrent(&entry)) return false;
    }
    return true;
}

bool SkeletonAnimation::IsCurrent(const TrackEntry* entry) const {
    const auto index = static_cast<std::size_t>(entry->trackIndex);
    return index < tracks_.size() && tracks_[index].get() == entry;
}

void SkeletonAnimation::Retire(std::unique_ptr<TrackEntry> entry) {
    if (entry && updating_) retired_.push_back(std::move(entry));
}

bool SkeletonAnimation::HasData(std::string_view forWhat) {
    // A template's skeleton is loaded on first use: its owner may play it before it wakes.
    if (!skeletonData && !skeletonAsset.empty())
        skeletonData = Assets::Load<SkeletonData>(skeletonAsset);
    if (skeletonData) return true;
    Log::Error("No skeleton data on " + node()->Path() + " for " + std::string(forWhat));
    return false;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    if (Trace::Enabled())
        Trace::Emit("anim", {{"node", node()->name},
                             {"track", track},
                             {"name", std::string(name)},
                             {"loop", loop},
                             {"skin", skinName_}});
    if (track < 0) {
        Log::Error("Bad animation track " + std::to_string(track) + " on " + node()->Path());
        return nullptr;
    }
    if (!HasData("animation " + std::string(name))) return nullptr;
    const AnimationData* animation = skeletonData->FindAnimation(name);
    if (!animation) {
        Log::Error("Animation not found: " + std::string(name));
        return nullptr;
    }
    auto entry = std::make_unique<TrackEntry>();
    entry->animationName = animation->name;
    entry->loop = loop;
    entry->trackIndex = track;
    entry->duration = animation->duration;
    entry->data_ = skeletonData;
    entry->animation_ = animation;

    const auto index = static_cast<std::size_t>(track);
    if (index >= tracks_.size()) tracks_.resize(index + 1);
    Retire(std::exchange(tracks_[index], std::move(entry)));
    SetAsleep(false);
    return tracks_[index].get();
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    const auto index = static_cast<std::size_t>(track);
    return track >= 0 && index < tracks_.size() ? tracks_[index].get() : nullptr;
}

void SkeletonAnimation::ClearTracks() {
    for (auto& entry : tracks_)
        Retire(std::move(entry));
    tracks_.clear();
}

void SkeletonAnimation::ClearTrack(int track) {
    const auto index = static_cast<std::size_t>(track);
    if (track >= 0 && index < tracks_.size()) Retire(std::move(tracks_[index]));
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    if (!HasData("skin " + std::string(name))) return false;
    if (!skeletonData->HasSkin(name)) {
        Log::Error("Skin not found: " + std::string(name));
        return false;
    }
    skinName_ = name;
    return true;
}

bool SkeletonAnimation::IsPlayingOneShot() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const auto& entry) {
        return entry && !entry->loop && !entry->complete_;
    });
}

int SkeletonAnimation::AddEventListener(EventListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SkeletonAnimation::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace sg
