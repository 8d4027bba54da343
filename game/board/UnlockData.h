// UnlockData.h: an authored record of a new item: its kind, title, description and icon.
#pragma once

#include <string>

#include "game/frame/UserData.h"

namespace slidegate {

struct UnlockData {
    EUnlock unlockType = EUnlock::Freezer;
    std::string title;
    std::string description;
    std::string icon;

    template <class V>
    void Fields(V& v) {
        v("unlockType", unlockType);
        v("title", title);
        v("description", description);
        v("icon", icon);
    }
};

}  // namespace slidegate
