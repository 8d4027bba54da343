// SDKBridge.cpp: level tracking goes to analytics; adverts are not built yet.
#include "game/ads/SDKBridge.h"

#include "game/services/QunFirebaseManager.h"

namespace slidegate {

void SDKBridge::ShowBanner() {}

void SDKBridge::TrackEventFirstPlayLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventFirstLevelPlay(level);
}

void SDKBridge::TrackEventPlayLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventLevelPlay(level);
}

void SDKBridge::TrackEventLoseLevel(int level) {
    if (QunFirebaseManager* firebase = QunFirebaseManager::Instance())
        firebase->TrackEventLoseLevel(level);
}

}  // namespace slidegate
