// UserData.cpp: the progress record's fields, and the unlock and hard-level tables.
#include "game/frame/UserData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace slidegate {

// Holds the rules around the player's progress: which level opens each item, which levels are
// hard, what range each saved number may have, and how the daily thunder is spent and refilled.
// MendRanges repairs values after a record is read, and ProgressForm gives the numbers compared at
// the end of a frame to decide on a save. The unlock and hard-level checks read the two fixed
// tables, while the thunder methods change the record itself.
const std::map<EUnlock, int> UserData::LevelUnlock = {
    {EUnlock::RefillHearts, 3}, {EUnlock::Stone, 4},        {EUnlock::Freezer, 6},
    {EUnlock::WoodBlock, 8},    {EUnlock::BlockHammer, 10}, {EUnlock::Spring, 16},
    {EUnlock::Spike, 25},       {EUnlock::Sand, 35},        {EUnlock::ButtonDoor, 68},
};

const std::set<int> UserData::HardLevels = {15, 21, 23, 31, 36, 39, 40, 43,
                                            48, 51, 55, 57, 58, 59, 60};

// These starting values copy other members, so they rely on those members' own defaults being set
// first. Loading a stored record then reads over them.
UserData::UserData() {
    currentUnlockHeart = countMaxUnlockHeart;
    currentThunder = maxThunder;
}

// The list is compared whole with the one from the last save, so a change in a listed member
// triggers a save that frame. Members left out, such as loseCount and lastThunderResetDate, wait
// for another save.
void UserData::ProgressForm(std::vector<std::int64_t>& form) const {
    form.assign({mapLevel, currentMap, coin, heart, Energy, maxEnergy, currentHearts,
                 currentMaxHearts, currentUnlockHeart, addHeart, freeze, thunder, currentThunder,
                 isInfiniteEnergy, infiniteEnergyEndTime});
}

std::vector<std::string> UserData::MendRanges() {
    // Far beyond anything play can reach, and far enough from the integer limits that the
    // game's own arithmetic (level + 1, end time + duration) cannot overflow.
    constexpr std::int32_t kCount = 1'000'000'000;
    constexpr std::int32_t kLevels = 1'000'000;
    constexpr std::int32_t kHearts = 1'000;
    constexpr std::int64_t kYear9999 = 253'402'300'799;
    std::vector<std::string> mended;
    // Brings one field into its range and records the change only if there was one: a coin value
    // of -5 becomes 0 and is reported as "coin -5 -> 0".
    auto clamp = [&mended](const char* name, auto& field, auto low, auto high) {
        using T = std::remove_reference_t<decltype(field)>;
        // The bounds are cast to the field's own type, so one lambda serves fields of different
        // integer widths.
        const T mend = std::clamp<T>(field, static_cast<T>(low), static_cast<T>(high));
        if (mend == field) return;
        mended.push_back(std::string(name) + " " + std::to_string(field) + " -> " +
                         std::to_string(mend));
        field = mend;
    };
    clamp("mapLevel", mapLevel, 0, kLevels);
    clamp("currentMap", currentMap, 0, kLevels);
    clamp("coin", coin, 0, kCount);
    clamp("heart", heart, 0, kCount);
    clamp("maxEnergy", maxEnergy, 1, kCount);
    // Each field is checked alone: Energy is limited by kCount, not by maxEnergy, so an amount
    // above the maximum is kept.
    clamp("Energy", Energy, 0, kCount);
    clamp("maxHearts", maxHearts, 1, kHearts);
    clamp("currentMaxHearts", currentMaxHearts, 1, kHearts);
    clamp("currentHearts", currentHearts, 0, kHearts);
    clamp("currentUnlockHeart", currentUnlockHeart, 0, kHearts);
    clamp("countMaxUnlockHeart", countMaxUnlockHeart, 0, kHearts);
    clamp("addHeart", addHeart, 0, kCount);
    clamp("timeAdd", timeAdd, 0, std::numeric_limits<std::int32_t>::max());
    clamp("freeze", freeze, 0, kCount);
    clamp("infiniteEnergyEndTime", infiniteEnergyEndTime, 0, kYear9999);
    clamp("thunder", thunder, 0, kCount);
    clamp("currentThunder", currentThunder, 0, kCount);
    clamp("maxThunder", maxThunder, 0, kCount);
    clamp("loseCount", loseCount, 0, kCount);
    return mended;
}

bool UserData::CheckHardLevel(int level) {
    return HardLevels.contains(level);
}

// An item missing from the table throws, so a new EUnlock value needs an entry before it is asked
// about here or in GetIsRealdyUnlock.
int UserData::GetLevelUnlock(EUnlock item) {
    auto it = LevelUnlock.find(item);
    if (it == LevelUnlock.end())
        throw std::out_of_range("no unlock level for item " +
                                std::to_string(static_cast<int>(item)));
    return it->second;
}

bool UserData::IsUnlockShown(EUnlock item) {
    return shownUnlocks.contains(item);
}
void UserData::SetUnlockShown(EUnlock item) {
    shownUnlocks.insert(item);
}

// The comparison uses mapLevel + 1: Stone, listed at 4, opens once mapLevel is 3.
bool UserData::GetIsRealdyUnlock(EUnlock item) const {
    return mapLevel + 1 >= GetLevelUnlock(item);
}

// Spends one thunder and tells whether there was one to spend. At 1 it returns true and leaves 0;
// at 0 it returns false and stays at 0.
bool UserData::GetThunder() {
    const bool available = currentThunder > 0;
    currentThunder = currentThunder - 1 < 0 ? 0 : currentThunder - 1;
    return available;
}

// Refills thunder at most once per local date, and not before 07:00 in the fixed zone. It can be
// called repeatedly, since the stored date stops a second refill.
void UserData::TryResetThunderByDay() {
    using namespace std::chrono;
    // "SE Asia Standard Time": UTC+07:00, no daylight saving.
    constexpr std::int64_t kZoneOffset = 7 * 3600;
    // Adding the offset first lets the UTC calendar functions yield local dates: Unix time 0
    // becomes 07:00 on 1970-01-01.
    const std::int64_t local = sg::Clock::UnixSeconds() + kZoneOffset;
    const sys_days day = floor<days>(sys_seconds{seconds{local}});
    const year_month_day date{day};
    const std::int64_t secondsOfDay =
        local - duration_cast<seconds>(day.time_since_epoch()).count();

    char today[16];
    std::snprintf(today, sizeof today, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    // At exactly 07:00 the value is 25200, which passes; one second earlier returns without
    // touching the date.
    if (secondsOfDay < 7 * 3600) return;
    if (lastThunderResetDate == today) return;

    lastThunderResetDate = today;
    currentThunder = maxThunder;
    // For example, 27125 seconds into the day gives 7, 32 and 5, printed as 07:32:05.
    const auto h = secondsOfDay / 3600, m = secondsOfDay / 60 % 60, s = secondsOfDay % 60;
    char now[40];
    std::snprintf(now, sizeof now, "%s %02lld:%02lld:%02lld", today, static_cast<long long>(h),
                  static_cast<long long>(m), static_cast<long long>(s));
    sg::Log::Info(std::string("[Thunder] Reset thunder lúc ") + now + ", set về " +
                  std::to_string(maxThunder));
    // Saved here because the date is not in ProgressForm: if thunder was already full, the check
    // at the end of the frame would see no change.
    Save();
}

}  // namespace slidegate
