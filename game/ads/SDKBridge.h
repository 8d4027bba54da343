// SDKBridge.h: the game's one door to advertising and level tracking.
#pragma once

namespace slidegate {

class SDKBridge {
  public:
    /// Shows the banner advert (the ads subsystem is not part of this build: nothing shows).
    static void ShowBanner();
    static void TrackEventFirstPlayLevel(int level);
    static void TrackEventPlayLevel(int level);
    static void TrackEventLoseLevel(int level);
};

}  // namespace slidegate
