// The record store and the progress record: defaults, loading, saving and the tables.
#include "FrameFixture.h"
#include "tests/common/DefaultRecord.h"

using namespace slidegate;
using slidegate::frametest::FrameFixture;
using slidegate::testdata::kDefaultRecord;

namespace {

struct RecordsTest : FrameFixture {};

/// A store that fails as asked: reads, writes, or both, like a busy or full disk.
struct FailingStore final : sg::KeyValueStore {
    // The tests seed and inspect this inner store directly, which goes round the failure switches
    // and leaves the write count alone.
    sg::MemoryStore held;
    bool failReads = false, failWrites = false;
    // Counts the Sets that got through: a refused one throws before the count goes up, and Delete
    // is not counted.
    int writes = 0;
    std::optional<sg::StoredValue> Get(std::string_view key) const override {
        if (failReads) throw sg::StoreError("the store x.sqlite3 cannot read (database is locked)");
        return held.Get(key);
    }
    void Set(std::string_view key, const sg::StoredValue& value) override {
        if (failWrites) throw sg::StoreError("the store x.sqlite3 cannot write (disk is full)");
        ++writes;
        held.Set(key, value);
    }
    bool Delete(std::string_view key) override { return held.Delete(key); }
    std::vector<std::string> Keys() const override { return held.Keys(); }
    void Flush() override {}
};

}  // namespace

// Loading from an empty store is itself a write: the defaults are stored without any Save call. A
// second GameData, which shares only the store with the first, must then read the same record
// back.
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

// A damaged record of 100,000 members (1 MB) took 21 s to parse in a release build, each
// member inserted after a search of those before it; it now reads in a moment. The last of
// two members of one name counts, as before.
TEST_F(RecordsTest, ARecordOfManyMembersReadsItsOwn) {
    std::string stored = R"({"coin":1,)";
    for (int i = 0; i < 100'000; ++i)
        stored += "\"junk" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    stored += R"("mapLevel":9,"coin":12})";
    store.SetString("UserData", stored);
    GameData data;
    UserData& user = data.Load<UserData>();
    EXPECT_EQ(user.mapLevel, 9);
    EXPECT_EQ(user.coin, 12);
    EXPECT_EQ(user.Energy, 30);
}
// Three kinds of damage: text that is not JSON, an object with one member of the wrong type, and
// valid JSON that is not an object. Only the second has anything to rescue: mapLevel reads as 7
// while coin, stored as "x", falls back to 0.
TEST_F(RecordsTest, CorruptTextKeepsWhatReadsCleanlyWarnsAndTheNextSaveIsClean) {
    struct Case {
        const char* stored;
        int mapLevel;
    } cases[] = {{"not json", 0}, {R"({"coin":"x","mapLevel":7})", 7}, {"[1,2]", 0}};
    for (const auto& c : cases) {
        store.SetString("UserData", c.stored);
        // Needed on every pass, since the SaveAll at the end of the pass before has stored a good
        // copy, from which the record would be restored instead.
        store.Delete("UserData.lastGood");  // no good copy to fall back on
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

// Save on a class that was never loaded must not create its record: otherwise the defaults would
// be written and Keys would list them.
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
    // An unlock without a level in the table is an exception, not a default level, so callers have
    // to know that theirs has one.
    EXPECT_THROW(UserData::GetLevelUnlock(EUnlock::AddHeart), std::out_of_range);
    UserData user;
    // mapLevel counts from 0, so the level played is mapLevel + 1. Spring opens at level 16: 14 +
    // 1 falls short and 15 + 1 reaches it.
    user.mapLevel = 14;  // level 15
    EXPECT_FALSE(user.GetIsRealdyUnlock(EUnlock::Spring));
    user.mapLevel = 15;  // level 16
    EXPECT_TRUE(user.GetIsRealdyUnlock(EUnlock::Spring));
    // The list of shown unlocks belongs to the class, not to a record, and takes the same unlock
    // once. The fixture's TearDown empties it so that nothing is carried into the next test.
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

// A reset needs both a zone time of 07:00 or later and a stored date other than the zone's present
// one. Zone midnight plus 25,200 s is exactly 07:00 and resets; 60 s less does not. An empty date
// counts as never reset, and at 20:00 a stored "2026-01-02" blocks a second reset.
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
        // The engine is given its clock when it is made, so each case needs a new engine at its
        // own time. The store lives on in the fixture.
        Start(c.unix);
        UserData user;
        user.currentThunder = 0;
        user.lastThunderResetDate = c.lastDate;
        sg::LogCapture log;
        user.TryResetThunderByDay();
        EXPECT_EQ(user.currentThunder, c.resets ? 3 : 0) << c.unix;
        EXPECT_EQ(user.lastThunderResetDate, c.resets ? "2026-01-02" : c.lastDate) << c.unix;
        // The message carries the time of the reset, so this text fits just the cases that reset
        // at exactly 07:00:00.
        EXPECT_EQ(log.Count("[Thunder] Reset thunder lúc 2026-01-02 07:00:00, set về 3"),
                  c.resets && c.unix == kZoneMidnightJan2 + 7 * 3600 ? 1 : 0);
        if (c.resets) {
            EXPECT_NE(store.GetString("UserData").find("\"lastThunderResetDate\":\"2026-01-02\""),
                      std::string::npos);
            // 1 differs from both the empty count and the refill, so a second reset would show as
            // 3.
            user.currentThunder = 1;
            user.TryResetThunderByDay();  // a second call on the same date changes nothing
            EXPECT_EQ(user.currentThunder, 1);
        }
    }
}

TEST_F(RecordsTest, ADamagedRecordComesBackFromItsLastGoodCopyWithAWarning) {
    {
        // Saves a good record, and its good copy with it, then lets this GameData go so that the
        // ones below must load from the store.
        GameData data;
        data.Load<UserData>().mapLevel = 6;
        data.SaveAll();
    }
    // Text cut off, empty text and no entry at all (the null) are treated alike as long as a good
    // copy exists. Without that copy, a missing entry simply means a first run with the defaults.
    for (const char* damage : std::initializer_list<const char*>{"{\"mapLevel\":", "", nullptr}) {
        if (damage)
            store.SetString("UserData", damage);
        else
            store.Delete("UserData");
        sg::LogCapture log;
        GameData data;
        EXPECT_EQ(data.Load<UserData>().mapLevel, 6) << (damage ? damage : "deleted");
        EXPECT_EQ(log.Count("its last good copy was restored", sg::LogLevel::Warning), 1);
        // The restored record is written back at once.
        EXPECT_EQ(sg::Json::parse(store.GetString("UserData"))["mapLevel"], 6);
    }
}

TEST_F(RecordsTest, StoredMembersOutOfRangeAreBroughtBackNamedInOneWarning) {
    // Each bad member is brought to the nearest end of its range, not to its default: Energy goes
    // to 0 rather than 30, and mapLevel to 1,000,000. coin is in range and stays 123, so one bad
    // member does not cost the others.
    store.SetString("UserData",
                    R"({"mapLevel":2147483647,"Energy":-2147483648,"maxEnergy":0,)"
                    R"("currentMaxHearts":-1,"infiniteEnergyEndTime":-9223372036854775808,)"
                    R"("coin":123})");
    sg::LogCapture log;
    GameData data;
    UserData& user = data.Load<UserData>();
    EXPECT_EQ(user.mapLevel, 1'000'000);
    EXPECT_EQ(user.Energy, 0);
    EXPECT_EQ(user.maxEnergy, 1);
    EXPECT_EQ(user.currentMaxHearts, 1);
    EXPECT_EQ(user.infiniteEnergyEndTime, 0);
    EXPECT_EQ(user.coin, 123);
    ASSERT_EQ(log.Count("out of range", sg::LogLevel::Warning), 1);
    for (const char* name :
         {"mapLevel 2147483647 -> 1000000", "Energy -2147483648 -> 0", "maxEnergy 0 -> 1",
          "currentMaxHearts -1 -> 1", "infiniteEnergyEndTime -9223372036854775808 -> 0"})
        EXPECT_TRUE(log.Contains(name)) << name;
}

TEST_F(RecordsTest, ARecordThatCannotBeReadIsNeverSavedOver) {
    FailingStore failing;
    failing.held.SetString("UserData", R"({"mapLevel":7,"coin":123})");
    failing.failReads = true;
    sg::Prefs::SetStore(&failing);
    sg::LogCapture log;
    GameData data;
    UserData& user = data.Load<UserData>();
    EXPECT_TRUE(user.Unreadable());
    EXPECT_EQ(log.Count("kept untouched and this run will not save over it", sg::LogLevel::Warning),
              1);
    EXPECT_TRUE(log.Contains("x.sqlite3"));
    EXPECT_NE(sg::Prefs::Problem(), "");  // the front end shows the player a notice
    // The store can be read again from here, yet the record stays barred from saving for the rest
    // of the run. Saving now would put a record that never saw the stored values over the real
    // level 7 and 123 coins.
    failing.failReads = false;
    user.coin = 5;
    data.SaveAll();
    data.SaveChanged();
    EXPECT_EQ(failing.writes, 0);
    EXPECT_EQ(failing.held.GetString("UserData"), R"({"mapLevel":7,"coin":123})");
}

TEST_F(RecordsTest, AFailedSaveWarnsOnceAndTheNextSaveMomentTriesAgain) {
    FailingStore failing;
    sg::Prefs::SetStore(&failing);
    GameData data;
    UserData& user = data.Load<UserData>();
    // Set after the load, because loading from an empty store already writes the defaults.
    failing.failWrites = true;
    sg::LogCapture log;
    user.coin = 10;
    EXPECT_NO_THROW(data.SaveChanged());
    user.coin = 11;
    // Fails for the same reason as the SaveChanged above, and the second failure adds no warning:
    // a disk that stays full does not fill the log.
    EXPECT_NO_THROW(data.SaveAll());
    EXPECT_EQ(log.Count("Cannot save \"UserData\"", sg::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("disk is full"));
    EXPECT_NE(sg::Prefs::Problem(), "");
    failing.failWrites = false;
    // No new change is needed for the retry, as the 11 is still in memory. One success writes both
    // the record and its good copy and clears the problem.
    data.SaveAll();
    EXPECT_EQ(sg::Prefs::Problem(), "");
    EXPECT_EQ(sg::Json::parse(failing.held.GetString("UserData"))["coin"], 11);
    EXPECT_EQ(failing.held.GetString("UserData.lastGood"), failing.held.GetString("UserData"));
}

// Every member a crash must not take back, changed the ways the game changes them, is saved at
// the end of that frame; the other members wait for the usual moments.
TEST_F(RecordsTest, ProgressIsSavedAtTheEndOfTheFrameInWhichItChanged) {
    struct Case {
        const char* what;
        void (*change)(UserData&);
        bool saved;
    };
    // The cases work on one record in this order, so each starts from the values the last one
    // left: "level chosen" is a change because the case before raised mapLevel to 1. Some pin down
    // the comparison itself. Coin up and heart down keep the same total but count as a change; a
    // coin added and taken back does not; and 5,000,000,000 plus 1 must be told apart exactly,
    // which a 32-bit number could not do.
    const Case cases[] = {
        {"level reached", [](UserData& u) { ++u.mapLevel; }, true},
        {"level chosen", [](UserData& u) { u.mapLevel = 0; }, true},
        {"map", [](UserData& u) { u.currentMap += 1; }, true},
        {"coins won", [](UserData& u) { u.coin += 5; }, true},
        {"coins spent", [](UserData& u) { u.coin -= 5; }, true},
        {"key", [](UserData& u) { u.heart += 1; }, true},
        {"energy", [](UserData& u) { u.Energy -= 1; }, true},
        {"energy cap", [](UserData& u) { u.maxEnergy += 1; }, true},
        {"heart lost", [](UserData& u) { u.currentHearts -= 1; }, true},
        {"heart slot", [](UserData& u) { u.currentMaxHearts += 1; }, true},
        {"heart unlocks", [](UserData& u) { u.currentUnlockHeart -= 1; }, true},
        {"heart refills", [](UserData& u) { u.addHeart += 2; }, true},
        {"freezer", [](UserData& u) { u.freeze += 1; }, true},
        {"hammer", [](UserData& u) { u.thunder -= 1; }, true},
        {"hammer offer taken", [](UserData& u) { u.GetThunder(); }, true},
        {"hammer offers", [](UserData& u) { u.currentThunder = 3; }, true},
        {"endless energy on", [](UserData& u) { u.isInfiniteEnergy = true; }, true},
        {"endless energy end", [](UserData& u) { u.infiniteEnergyEndTime = 5'000'000'000; }, true},
        {"one second later", [](UserData& u) { u.infiniteEnergyEndTime += 1; }, true},
        {"two at once", [](UserData& u) { u.coin += 1, u.Energy += 1; }, true},
        {"changed and put back", [](UserData& u) { u.coin += 1, u.coin -= 1; }, false},
        {"traded between members", [](UserData& u) { u.coin += 1, u.heart -= 1; }, true},
        {"not progress", [](UserData& u) { u.notReload = !u.notReload; }, false},
        {"not progress either", [](UserData& u) { u.AddLossCount(); }, false},
    };
    FailingStore counting;
    sg::Prefs::SetStore(&counting);
    GameData data;
    UserData& user = data.Load<UserData>();
    for (const Case& c : cases) {
        const int before = counting.writes;
        c.change(user);
        data.SaveChanged();
        // A save writes the record and its last good copy.
        EXPECT_EQ(counting.writes, before + (c.saved ? 2 : 0)) << c.what;
        if (c.saved) {
            EXPECT_EQ(counting.held.GetString("UserData"), user.SavedForm()) << c.what;
        }
        // The next frame, with nothing changed, writes nothing.
        data.SaveChanged();
        EXPECT_EQ(counting.writes, before + (c.saved ? 2 : 0)) << c.what;
    }
}

// A change saved at another moment (a pause, the daily hammer reset) is not saved again at the
// end of the frame, and the next change is.
TEST_F(RecordsTest, AChangeSavedElsewhereIsNotSavedAgainAtTheEndOfTheFrame) {
    FailingStore counting;
    sg::Prefs::SetStore(&counting);
    GameData data;
    UserData& user = data.Load<UserData>();
    user.GetThunder();
    data.SaveChanged();
    // The later counts are relative to this one, which covers the first load and the save of
    // GetThunder's change.
    const int first = counting.writes;
    user.TryResetThunderByDay();  // the runner's clock is past 07:00 in that zone: it saves
    ASSERT_EQ(counting.writes, first + 2);
    // The reset's own save has to update what SaveChanged compares with. If it did not, this call
    // would write the record again and the totals below would be 2 too high.
    data.SaveChanged();
    user.coin += 3;
    data.SaveAll();
    data.SaveChanged();
    EXPECT_EQ(counting.writes, first + 4);
    user.coin += 3;
    data.SaveChanged();
    EXPECT_EQ(counting.writes, first + 6);
}
