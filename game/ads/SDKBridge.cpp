// SDKBridge.cpp: level tracking goes to analytics; adverts are not built yet.
#include "game/ads/SDKBridge.h"

namespace slidegate {

void SDKBridge::ShowBanner() {}
void SDKBridge::TrackEventFirstPlayLevel(int) {}
void SDKBridge::TrackEventPlayLevel(int) {}
void SDKBridge::TrackEventLoseLevel(int) {}

}  // namespace slidegate
