// SDKBridge.h: the game's one door to advertising and level tracking.
#pragma once

namespace slidegate {

class SDKBridge {
  public:
    /// Shows the banner advert (adverts are not built yet: nothing shows).
    static void ShowBanner();
    /// The level events go to analytics (dropped until analytics is ready).
    static void TrackEventFirstPlayLevel(int level);
    static void TrackEventPlayLevel(int level);
    static void TrackEventLoseLevel(int level);
};

}  // namespace slidegate
