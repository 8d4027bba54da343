// AdNetworkProfile.cpp: reading a profile, with one clear line for each thing that is wrong.
#include "sdk/AdNetworkProfile.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace sdk {
namespace {

// Builds an AdNetworkProfile that starts at its defaults and is overwritten only where the JSON
// file holds a usable value. Read parses the file and passes each member named after an ad format
// to ReadFormat, which takes `fill` itself and leaves the numbers to ReadAmount. Bad only logs, so
// one wrong member does not keep the others from being read.
void Bad(const std::filesystem::path& file, const std::string& member, const std::string& why) {
    sg::Log::Error("Ad network profile " + file.string() + ": \"" + member + "\" " + why);
}

/// Reads a number of at least 0 (above 0 when `strictly`), or keeps the default.
void ReadAmount(const std::filesystem::path& file, const std::string& member, const sg::Json& value,
                double& target, bool strictly) {
    // The type is tested first because get<double>() throws on a value such as a text. A 0 passes
    // for loadSeconds and revenue but not for showSeconds, which is read with `strictly`.
    const bool ok =
        value.is_number() && (strictly ? value.get<double>() > 0 : value.get<double>() >= 0);
    if (ok) {
        target = value.get<double>();
        return;
    }
    // `target` has not been written yet, so it still holds the default that the message names. The
    // stream prints 5 as "5", where std::to_string would give "5.000000".
    std::ostringstream fallback;
    fallback << target;
    Bad(file, member,
        std::string("must be a number ") + (strictly ? "above 0" : "of at least 0") + " (found " +
            value.dump() + "); using " + fallback.str());
}

void ReadFormat(const std::filesystem::path& file, const std::string& name, const sg::Json& in,
                AdFormatProfile& out) {
    if (!in.is_object()) {
        Bad(file, name, "must be an object; using the defaults");
        return;
    }
    for (const auto& [key, value] : in.items()) {
        const std::string member = name + "." + key;
        if (key == "loadSeconds") {
            ReadAmount(file, member, value, out.loadSeconds, false);
        } else if (key == "showSeconds") {
            ReadAmount(file, member, value, out.showSeconds, true);
        } else if (key == "revenue") {
            ReadAmount(file, member, value, out.revenue, false);
        } else if (key == "fill") {
            // Only a JSON true or false counts: 0, 1 or a quoted "true" is reported, and `fill`
            // stays at the true it started with.
            if (value.is_boolean())
                out.fill = value.get<bool>();
            else
                Bad(file, member, "must be true or false (found " + value.dump() + "); using true");
        } else {
            Bad(file, member, "is not a setting (loadSeconds, fill, showSeconds, revenue)");
        }
    }
}

}  // namespace

// Only `fill` is switched off; loadSeconds, for one, keeps its default of 1.
AdNetworkProfile AdNetworkProfile::NoFill() {
    AdNetworkProfile profile;
    for (AdFormatProfile& format : profile.formats)
        format.fill = false;
    return profile;
}

AdNetworkProfile AdNetworkProfile::Read(const std::filesystem::path& file) {
    AdNetworkProfile profile;
    std::ifstream in(file);
    if (!in) {
        sg::Log::Error("Ad network profile " + file.string() +
                       ": cannot be read; every format at its defaults");
        return profile;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed or empty text gives a discarded value instead of a
    // throw. That value is not an object, so the check below catches it along with valid JSON of
    // another kind, such as a list.
    const sg::Json json = sg::Json::parse(text.str(), nullptr, false);
    if (!json.is_object()) {
        sg::Log::Error("Ad network profile " + file.string() +
                       ": not a JSON object; every format at its defaults");
        return profile;
    }
    for (const auto& [key, value] : json.items()) {
        AdFormat format{};
        if (ParseAdFormat(key, format))
            ReadFormat(file, key, value, profile[format]);
        else
            Bad(file, key,
                "is not an ad format (interstitial, rewarded, banner, "
                "collapsible-banner, mrec, app-open)");
    }
    return profile;
}

}  // namespace sdk
