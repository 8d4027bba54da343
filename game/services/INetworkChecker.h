// INetworkChecker.h: the test NetworkCheckManager uses to ask whether the device is online.
#pragma once

namespace slidegate {

class INetworkChecker {
  public:
    virtual ~INetworkChecker() = default;
    virtual bool HasInternetConnection() = 0;
};

}  // namespace slidegate
