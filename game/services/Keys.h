// Keys.h: the names of the remote settings and the in-app defaults registered for them.
#pragma once

#include <string_view>

#include "engine/core/Trace.h"

namespace slidegate {

struct Keys {
    static constexpr std::string_view key_remote_aoa_active = "aoa_active";
    static constexpr std::string_view key_remote_aoa_time_between_step_load =
        "aoa_time_between_step_load";
    static constexpr std::string_view key_remote_aoa_show_first_time_active =
        "aoa_show_first_time_active";
    static constexpr std::string_view key_remote_aoa_pause_time_need_to_show_ads =
        "remote_aoa_pause_time";
    static constexpr std::string_view key_remote_interstital_capping_time_day1 =
        "interstital_day_1";
    static constexpr std::string_view key_remote_interstital_capping_time_day2 =
        "interstital_day_2";
    static constexpr std::string_view key_remote_inter_reward_interspersed =
        "inter_reward_interspersed";
    static constexpr std::string_view key_remote_inter_reward_interspersed_time =
        "inter_reward_interspersed_time";
    static constexpr std::string_view key_remote_free_ads = "time_free_ads";

    /// Every key above with its in-app default, in that order: bools as bools, numbers as
    /// 32-bit integers, the text as text.
    static sg::Json RemoteDefaults();
};

}  // namespace slidegate
