// SkeletonData.h: an animated piece's authored data: its skins and its animations with events.
//
// Read from assets/Skeletons/<name>.json:
//   { "skins": ["default", "red"],
//     "animations": {
//       "idle": { "duration": 1.0 },
//       "thunder": { "duration": 0.6,
//                    "events": [ { "time": 0.3, "name": "hit", "int": 1, "float": 0.5,
//                                  "string": "x" } ] } } }
// "int", "float" and "string" of an event may be left out (0, 0 and "").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Trace.h"

namespace sg {

/// What an animation event tells its listeners.
struct SkeletonEvent {
    std::string name;
    std::string stringValue;
    int intValue = 0;
    float floatValue = 0;
};

struct EventData {
    float time = 0;  // seconds into the animation
    SkeletonEvent event;
};

struct AnimationData {
    std::string name;
    float duration = 0;             // seconds, above zero
    std::vector<EventData> events;  // in time order
};

class SkeletonData : public Asset {
  public:
    /// Every duration must be above zero; events are put in time order (ties keep theirs).
    SkeletonData(std::string name, std::vector<std::string> skins,
                 std::vector<AnimationData> animations);

    /// Reads the JSON form; on malformed data returns nullptr and says what is wrong in `error`.
    static std::shared_ptr<SkeletonData> FromJson(std::string name, const Json& json,
                                                  std::string& error);

    /// The animation of that name, or nullptr.
    const AnimationData* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    const std::vector<std::string>& skins() const { return skins_; }
    /// In authored order.
    const std::vector<AnimationData>& animations() const { return animations_; }

  private:
    std::vector<std::string> skins_;
    std::vector<AnimationData> animations_;
};

/// Teaches Assets to read SkeletonData from "Skeletons/<name>.json"; the app calls it at start.
/// A malformed file logs an error naming the file, and loads as nullptr.
void RegisterSkeletonLoader();

}  // namespace sg
