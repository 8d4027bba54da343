// The record store and the progress record: defaults, loading, saving and the tables.
#include "FrameFixture.h"
#include "tests/common/DefaultRecord.h"

using namespace slidegate;
using slidegate::frametest::FrameFixture;
using slidegate::testdata::kDefaultRecord;

namespace {

struct RecordsTest : FrameFixture {};

}  // namespace

TEST_F(RecordsTest, FirstLoadHasEveryDefaultAndStoresIt) {
    GameData data;
    UserData& user = data.Load<UserData>();
    EXPECT_EQ(user.SavedForm(), kDefaultRecord);
    EXPECT_EQ(store.GetString("UserData"), kDefaultRecord);
    // Read back, the stored text gives the same record (empty text included).
    GameData again;
    EXPECT_EQ(again.Load<UserData>().lastThunderResetDate, "");
    EXPECT_EQ(again.Load<UserData>().SavedForm(), kDefaultRecord);
}

TEST_F(RecordsTest, OneObjectPerRecordClass) {
    GameData data;
    data.Load<UserData>().coin = 5;
    EXPECT_EQ(&data.Load<UserData>(), &data.Load<UserData>());
    EXPECT_EQ(data.Load<UserData>().coin, 5);
}

TEST_F(RecordsTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    store.SetString("UserData", R"({"mapLevel":4,"removedLongAgo":true})");
    GameData data;
    UserData& user = data.Load<UserData>();
    EXPECT_EQ(user.mapLevel, 4);
    EXPECT_EQ(user.Energy, 30);
}

TEST_F(RecordsTest, CorruptTextKeepsWhatReadsCleanlyWarnsAndTheNextSaveIsClean) {
    struct Case {
        const char* stored;
        int mapLevel;
    } cases[] = {{"not json", 0}, {R"({"coin":"x","mapLevel":7})", 7}, {"[1,2]", 0}};
    for (const auto& c : cases) {
        store.SetString("UserData", c.stored);
        sg::LogCapture log;
        GameData data;
        UserData& user = data.Load<UserData>();
        EXPECT_EQ(user.mapLevel, c.mapLevel) << c.stored;
        EXPECT_EQ(user.coin, 0) << c.stored;
        EXPECT_EQ(log.Count("\"UserData\"", sg::LogLevel::Warning), 1) << c.stored;
        data.SaveAll();
        EXPECT_TRUE(sg::Json::parse(store.GetString("UserData"))["coin"].is_number());
    }
}

TEST_F(RecordsTest, SaveAllWithNothingLoadedWritesNothing) {
    GameData data;
    data.SaveAll();
    data.Save<UserData>();
    EXPECT_TRUE(store.Keys().empty());
}

TEST_F(RecordsTest, UnlockAndHardLevelTables) {
    EXPECT_TRUE(UserData::CheckHardLevel(15));
    EXPECT_FALSE(UserData::CheckHardLevel(16));
    EXPECT_EQ(UserData::GetLevelUnlock(EUnlock::ButtonDoor), 68);
    EXPECT_THROW(UserData::GetLevelUnlock(EUnlock::AddHeart), std::out_of_range);
    UserData user;
    user.mapLevel = 14;  // level 15
    EXPECT_FALSE(user.GetIsRealdyUnlock(EUnlock::Spring));
    user.mapLevel = 15;  // level 16
    EXPECT_TRUE(user.GetIsRealdyUnlock(EUnlock::Spring));
    UserData::SetUnlockShown(EUnlock::Spring);
    UserData::SetUnlockShown(EUnlock::Spring);
    EXPECT_EQ(UserData::shownUnlocks.size(), 1u);
    EXPECT_TRUE(UserData::IsUnlockShown(EUnlock::Spring));
}

TEST_F(RecordsTest, GetThunderTakesOneButNeverGoesBelowZero) {
    UserData user;
    user.currentThunder = 1;
    EXPECT_TRUE(user.GetThunder());
    EXPECT_EQ(user.currentThunder, 0);
    EXPECT_FALSE(user.GetThunder());
    EXPECT_EQ(user.currentThunder, 0);
}

// 2026-01-02 00:00:00 in the UTC+07:00 zone is 2026-01-01 17:00:00 UTC.
constexpr double kZoneMidnightJan2 = 1767286800;

TEST_F(RecordsTest, ThunderResetsFromSevenOclockZoneTimeOncePerDate) {
    struct Case {
        double unix;
        const char* lastDate;
        bool resets;
    } cases[] = {
        {kZoneMidnightJan2 + 7 * 3600 - 60, "2026-01-01", false},  // 06:59
        {kZoneMidnightJan2 + 7 * 3600, "2026-01-01", true},        // 07:00:00
        {kZoneMidnightJan2 + 7 * 3600, "", true},
        {kZoneMidnightJan2 + 20 * 3600, "2026-01-02", false},  // already today
    };
    for (const auto& c : cases) {
        Start(c.unix);
        UserData user;
        user.currentThunder = 0;
        user.lastThunderResetDate = c.lastDate;
        sg::LogCapture log;
        user.TryResetThunderByDay();
        EXPECT_EQ(user.currentThunder, c.resets ? 3 : 0) << c.unix;
        EXPECT_EQ(user.lastThunderResetDate, c.resets ? "2026-01-02" : c.lastDate) << c.unix;
        EXPECT_EQ(log.Count("[Thunder] Reset thunder lúc 2026-01-02 07:00:00, set về 3"),
                  c.resets && c.unix == kZoneMidnightJan2 + 7 * 3600 ? 1 : 0);
        if (c.resets) {
            EXPECT_NE(store.GetString("UserData").find("\"lastThunderResetDate\":\"2026-01-02\""),
                      std::string::npos);
            user.currentThunder = 1;
            user.TryResetThunderByDay();  // a second call on the same date changes nothing
            EXPECT_EQ(user.currentThunder, 1);
        }
    }
}
