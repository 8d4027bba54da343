// SkeletonData.cpp: skeleton data, its strict JSON reader and the file loader.
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <sstream>

#include "engine/asset/Assets.h"
#include "engine/core/Log.h"

namespace sg {
namespace {

// Authored data is read strictly: a misspelt member would otherwise be ignored in silence.
bool OnlyKnownMembers(const Json& object, std::initializer_list<std::string_view> known,
                      const std::string& where, std::string& error) {
    // Stops at the first unknown member, so one bad file reports one mistake at a time.
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            error = where + ": unknown member \"" + key + "\"";
            return false;
        }
    }
    return true;
}

// The finite check is made on the double, before narrowing to float; on failure `out` keeps its
// old value.
bool ReadNumber(const Json& value, const std::string& where, float& out, std::string& error) {
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        error = where + ": expected a number";
        return false;
    }
    out = value.get<float>();
    return true;
}

// Needs `animation.duration` already read, because the event's time is checked against it. On
// failure `out` may be half filled, so the caller must drop it.
bool ReadEvent(const Json& json, const AnimationData& animation, const std::string& where,
               EventData& out, std::string& error) {
    if (!json.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    if (!OnlyKnownMembers(json, {"time", "name", "int", "float", "string"}, where, error))
        return false;
    if (!json.contains("time")) {
        error = where + ": missing \"time\"";
        return false;
    }
    if (!ReadNumber(json["time"], where + ".time", out.time, error)) return false;
    // Both ends are allowed: with a duration of 0.6, times 0 and 0.6 pass and 0.7 is refused. An
    // event past the end would never be reached by playback.
    if (out.time < 0 || out.time > animation.duration) {
        error = where + ".time: must lie within the animation's duration";
        return false;
    }
    // The order of the tests matters: a const Json must not be indexed by a missing key, and
    // get_ref throws when the value is not a string.
    if (!json.contains("name") || !json["name"].is_string() ||
        json["name"].get_ref<const std::string&>().empty()) {
        error = where + ".name: expected a non-empty text";
        return false;
    }
    out.event.name = json["name"].get<std::string>();
    if (json.contains("int")) {
        const Json& value = json["int"];
        // 3.0 is refused because JSON reads it as a float. The range is tested as long long, so
        // 3000000000 is reported instead of being cut down to some other int.
        if (!value.is_number_integer() ||
            value.get<long long>() < std::numeric_limits<int>::min() ||
            value.get<long long>() > std::numeric_limits<int>::max()) {
            error = where + ".int: expected a whole number";
            return false;
        }
        out.event.intValue = value.get<int>();
    }
    // When the member is left out, the default of 0 from SkeletonEvent stays.
    if (json.contains("float") &&
        !ReadNumber(json["float"], where + ".float", out.event.floatValue, error))
        return false;
    if (json.contains("string")) {
        if (!json["string"].is_string()) {
            error = where + ".string: expected a text";
            return false;
        }
        out.event.stringValue = json["string"].get<std::string>();
    }
    return true;
}

// Fills `out` step by step and returns at the first mistake, leaving it incomplete; the text in
// `error` starts with the animation's path, such as "animations.idle".
bool ReadAnimation(const std::string& name, const Json& json, AnimationData& out,
                   std::string& error) {
    const std::string where = "animations." + name;
    if (!json.is_object()) {
        error = where + ": expected an object";
        return false;
    }
    if (!OnlyKnownMembers(json, {"duration", "events"}, where, error)) return false;
    out.name = name;
    if (!json.contains("duration")) {
        error = where + ": missing \"duration\"";
        return false;
    }
    // Duration comes before the events, since each event's time is measured against it.
    if (!ReadNumber(json["duration"], where + ".duration", out.duration, error)) return false;
    if (out.duration <= 0) {
        error = where + ".duration: must be above zero";
        return false;
    }
    // Events are optional: an animation without them is valid and keeps an empty list.
    if (!json.contains("events")) return true;
    const Json& events = json["events"];
    if (!events.is_array()) {
        error = where + ".events: expected an array";
        return false;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        EventData event;
        // The index goes into the path, so a bad second event of "thunder" is reported under
        // "animations.thunder.events[1]".
        if (!ReadEvent(events[i], out, where + ".events[" + std::to_string(i) + "]", event, error))
            return false;
        // Events are kept in file order here; the SkeletonData constructor sorts them.
        out.events.push_back(std::move(event));
    }
    return true;
}

// An empty array is accepted and gives a skeleton without skins, on which SetSkin fails for each
// name.
bool ReadSkins(const Json& json, std::vector<std::string>& out, std::string& error) {
    if (!json.is_array()) {
        error = "skins: expected an array of names";
        return false;
    }
    for (size_t i = 0; i < json.size(); ++i) {
        const std::string where = "skins[" + std::to_string(i) + "]";
        if (!json[i].is_string() || json[i].get_ref<const std::string&>().empty()) {
            error = where + ": expected a non-empty text";
            return false;
        }
        std::string skin = json[i].get<std::string>();
        // Names are compared exactly, so "red" and "Red" count as two skins, while a second "red"
        // fails the whole file.
        if (std::find(out.begin(), out.end(), skin) != out.end()) {
            error = where + ": skin \"" + skin + "\" is listed twice";
            return false;
        }
        out.push_back(std::move(skin));
    }
    return true;
}

// Turns each failure into one log line and a null result: a file that cannot be opened, text that
// is not JSON, and JSON of the wrong shape.
std::shared_ptr<SkeletonData> ReadSkeletonFile(const std::filesystem::path& file,
                                               const std::string& assetPath) {
    std::ifstream in(file);
    if (!in.is_open()) {
        Log::Error("Cannot read skeleton file " + file.string());
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    std::shared_ptr<SkeletonData> data;
    try {
        // The asset is named by the last part of its path: "Skeletons/win" gives "win". If parsing
        // throws, `data` is still null, and the check below logs it.
        data = SkeletonData::FromJson(std::filesystem::path(assetPath).filename().string(),
                                      Json::parse(text.str()), error);
    } catch (const Json::exception& e) {
        error = e.what();
    }
    if (!data) Log::Error("Bad skeleton file " + file.string() + ": " + error);
    return data;
}

}  // namespace

// Playback walks the events with an index that only moves forward and stops at the first one still
// to come, so an unsorted list would fire some late. Stable sorting keeps ties as authored: times
// 0.5, 0.2, 0.5 become 0.2 and then the two 0.5 events in their old order. Durations are not
// checked here; FromJson does that for data read from files.
SkeletonData::SkeletonData(std::string name, std::vector<std::string> skins,
                           std::vector<AnimationData> animations)
    : Asset(std::move(name)), skins_(std::move(skins)), animations_(std::move(animations)) {
    for (auto& animation : animations_)
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const EventData& a, const EventData& b) { return a.time < b.time; });
}

// Everything is read into locals and the object is made last, so a caller gets either complete
// data or nullptr. `error` is emptied first and stays empty on success.
std::shared_ptr<SkeletonData> SkeletonData::FromJson(std::string name, const Json& json,
                                                     std::string& error) {
    error.clear();
    if (!json.is_object()) {
        error = "expected an object with \"skins\" and \"animations\"";
        return nullptr;
    }
    if (!OnlyKnownMembers(json, {"skins", "animations"}, "skeleton", error)) return nullptr;
    if (!json.contains("skins") || !json.contains("animations")) {
        error = "expected both \"skins\" and \"animations\"";
        return nullptr;
    }
    std::vector<std::string> skins;
    if (!ReadSkins(json["skins"], skins, error)) return nullptr;
    const Json& animationsJson = json["animations"];
    if (!animationsJson.is_object()) {
        error = "animations: expected an object of animations by name";
        return nullptr;
    }
    std::vector<AnimationData> animations;
    for (const auto& [animationName, animationJson] : animationsJson.items()) {
        AnimationData animation;
        if (!ReadAnimation(animationName, animationJson, animation, error)) return nullptr;
        animations.push_back(std::move(animation));
    }
    return std::make_shared<SkeletonData>(std::move(name), std::move(skins), std::move(animations));
}

// The pointer leads into this object's own list, so it is valid only while the SkeletonData lives;
// TrackEntry holds a shared_ptr to the data for that reason. With two animations of one name, the
// first is found.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& animation : animations_)
        if (animation.name == name) return &animation;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// ReadSkeletonFile is handed both the file to open and the asset path, which it needs for the
// asset's name.
void RegisterSkeletonLoader() {
    Assets::RegisterLoader<SkeletonData>({"json"}, ReadSkeletonFile);
}

}  // namespace sg
