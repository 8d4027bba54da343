// AdMediation.cpp: the names of the SDK's formats and error codes.
#include "sdk/AdMediation.h"

namespace sdk {
namespace {

// Turns ad formats and error codes into text, reads format names back, and gives banner sizes. The
// table is indexed by the enum's value, so its order must stay that of AdFormat: AdFormatName
// casts a format to an index, and ParseAdFormat casts the matching index back.
constexpr std::string_view kFormatNames[] = {"interstitial",       "rewarded", "banner",
                                             "collapsible-banner", "mrec",     "app-open"};

}  // namespace

std::string_view AdFormatName(AdFormat format) {
    return kFormatNames[static_cast<int>(format)];
}

// The match is exact, case included, and `format` is written only on success.
bool ParseAdFormat(std::string_view name, AdFormat& format) {
    for (int i = 0; i < 6; ++i) {
        if (kFormatNames[i] != name) continue;
        format = static_cast<AdFormat>(i);
        return true;
    }
    return false;
}

BannerBox BannerBoxSize(AdFormat format, bool expanded) {
    // `expanded` has no effect on the MREC.
    if (format == AdFormat::Mrec) return {788, 656};  // 300 x 250 at the reference density
    return {1080, expanded ? 640.f : 160.f};
}

std::string_view ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified:
            return "Unspecified";
        case ErrorCode::NoFill:
            return "NoFill";
        case ErrorCode::AdLoadFailed:
            return "AdLoadFailed";
        case ErrorCode::AdDisplayFailed:
            return "AdDisplayFailed";
        case ErrorCode::AdNotReady:
            return "AdNotReady";
    }
    // Reached only by a value cast from outside the enum.
    return "Unspecified";
}

}  // namespace sdk
