// Overlays.cpp: the banners under a full-screen advert, the store's notice over both.
#include "app/render/Overlays.h"

#include "app/render/AdOverlay.h"
#include "app/render/BannerOverlay.h"
#include "app/render/StoreNotice.h"

namespace slidegate {

void DrawOverlays(DrawList& list, sg::Vec2 screen) {
    DrawBanners(list, screen);
    DrawAdvert(list, screen);
    DrawStoreNotice(list, screen);
}

}  // namespace slidegate
