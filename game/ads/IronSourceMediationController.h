// IronSourceMediationController.h: the adapter of a second network that offers nothing yet: it
// only names its network.
#pragma once

#include "game/ads/AdsMediationController.h"

namespace slidegate {

class IronSourceMediationController : public AdsMediationController {
  public:
    AdsMediationType GetAdsMediationType() override { return AdsMediationType::IRONSOURCE; }
};

}  // namespace slidegate
