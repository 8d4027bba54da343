// SkeletonAnimation.h: plays a skeleton's animations on numbered tracks, with skins and events.
//
// There are no bones: the renderer draws each piece from the name of its current animation and
// the time into it. What this component owns is the timing: which animation plays on which
// track, when it completes, and when its events fire.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/skeleton/SkeletonData.h"

namespace sg {

class SkeletonAnimation;

/// One animation playing on a track.
class TrackEntry {
  public:
    std::string animationName;
    bool loop = false;
    int trackIndex = 0;
    /// Seconds into the animation: wraps to 0 after each loop, holds at `duration` once a
    /// one-shot has completed.
    float trackTime = 0;
    float duration = 0;
    /// Called once when a one-shot reaches its end, and at the end of every loop. Set it after
    /// SetAnimation.
    std::function<void(TrackEntry&)> Complete;

    /// A one-shot that reached its end; it stays on its track, holding its last frame.
    bool IsComplete() const { return complete_; }

  private:
    friend class SkeletonAnimation;

    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ alive
    const AnimationData* animation_ = nullptr;
    std::size_t nextEvent_ = 0;  // first event of this loop not yet fired
    bool complete_ = false;
};

class SkeletonAnimation final : public Component {
  public:
    using EventListener = std::function<void(TrackEntry&, const SkeletonEvent&)>;

    std::shared_ptr<SkeletonData> skeletonData;
    /// The data's asset path ("Skeletons/win"), loaded on first use when no data was given:
    /// how a template names its skeleton.
    std::string skeletonAsset;
    /// Applied in Awake when set.
    std::string initialSkinName;
    /// Multiplies game time; 0 (or below) stands still.
    float timeScale = 1;

    template <class V>
    void Fields(V& v) {
        v("skeleton", skeletonAsset);
        v("initialSkinName", initialSkinName);
        v("timeScale", timeScale);
    }

    void Awake() override;
    void Update() override;

    /// Plays `name` on `track` (0 and up) from its start, replacing what played there. Returns
    /// the new entry, valid until that track is replaced or cleared; nullptr (logged) when the
    /// animation is unknown or there is no skeleton data, and the track is left as it was.
    /// Safe to call from this skeleton's Complete and event callbacks.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    /// What plays on `track`, or nullptr.
    TrackEntry* GetCurrent(int track);
    /// Stops every track; their entries are no longer valid. Safe inside callbacks.
    void ClearTracks();
    void ClearTrack(int track);

    /// Reset the pose. With no bones there is nothing to move, so each call is only counted;
    /// callers keep the usual sequence (clear tracks, setup pose, set animation).
    void SetToSetupPose() { ++poseResets_; }
    void SetSlotsToSetupPose() { ++poseResets_; }
    int poseResets() const { return poseResets_; }

    /// Switches to the skin of that name; false (logged "Skin not found: NAME") when the data
    /// lacks it, and the skin is unchanged.
    bool SetSkin(std::string_view name);
    /// The current skin's name, "" when none was set.
    const std::string& skinName() const { return skinName_; }

    /// Some track holds a one-shot that has not completed yet.
    bool IsPlayingOneShot() const;

    /// `listener` hears every event of every track, in time order. Returns an id for
    /// RemoveEventListener; changes made inside a listener apply from the next event.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

  private:
    void Advance(TrackEntry& entry, float seconds);
    /// Fires the entry's events up to `time`; false when a listener replaced or cleared it.
    bool FireEventsUpTo(TrackEntry& entry, float time);
    bool IsCurrent(const TrackEntry* entry) const;
    void Retire(std::unique_ptr<TrackEntry> entry);
    bool HasData(std::string_view forWhat);

    std::vector<std::unique_ptr<TrackEntry>> tracks_;  // by track index; empty slots are null
    // Entries replaced while Update walks the tracks live until it returns, since their
    // callbacks may still be running.
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    bool updating_ = false;
    std::vector<std::pair<int, EventListener>> listeners_;
    int nextListenerId_ = 1;
    std::string skinName_;
    int poseResets_ = 0;
};

}  // namespace sg
