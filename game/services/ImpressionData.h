// ImpressionData.h: the revenue record of one advert impression, filled by the ad adapter.
#pragma once

#include <cstdint>
#include <string>

namespace slidegate {

/// The ad format (defined with the ad configuration).
enum class AdsType : std::int32_t;

struct ImpressionData {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    double ad_revenue = 0;
    std::string ad_currency;  // not sent: analytics always reports "USD"
    AdsType ad_type{};        // not sent
};

}  // namespace slidegate
