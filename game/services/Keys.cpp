// Keys.cpp: the in-app defaults of the remote settings.
#include "game/services/Keys.h"

#include <cstdint>
#include <string>

namespace slidegate {

// Builds a fresh JSON object pairing each remote setting's name with its in-app default, which the
// remote-config manager registers with the SDK before it fetches.
sg::Json Keys::RemoteDefaults() {
    sg::Json defaults = sg::Json::object();
    auto put = [&defaults](std::string_view key, sg::Json value) {
        defaults[std::string(key)] = std::move(value);
    };
    put(key_remote_aoa_active, true);
    // The braces make the compiler reject a constant that does not fit 32 bits;
    // std::int32_t{3000000000} would not build.
    put(key_remote_aoa_time_between_step_load, std::int32_t{10});
    put(key_remote_aoa_show_first_time_active, true);
    put(key_remote_aoa_pause_time_need_to_show_ads, std::int32_t{5});
    put(key_remote_interstital_capping_time_day1, std::int32_t{0});
    put(key_remote_interstital_capping_time_day2, std::int32_t{0});
    put(key_remote_inter_reward_interspersed, true);
    put(key_remote_inter_reward_interspersed_time, std::int32_t{10});
    put(key_remote_free_ads, "");
    return defaults;
}

}  // namespace slidegate
