// HudNoticeTest.cpp: the board is framed in the band the HUD leaves free, and the notices a level
// opens with or that play brings up sit clear of it, of each other and of the controls they must
// not cover, their text whole and readable, on every screen; every screen's texts read and its
// buttons take a finger.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "app/render/TextStyle.h"
#include "app/render/WidgetArt.h"
#include "app/session/GameSession.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/board/Level.h"
#include "game/board/LevelFile.h"
#include "game/services/CheckDisconnect.h"
#include "game/ui/GameUI.h"
#include "game/ui/UIHint.h"
#include "game/ui/WideScreenRect.h"

using namespace slidegate;

namespace {

const sg::UiItem* Named(const std::vector<sg::UiItem>& items, const std::string& name,
                        const std::string& parent) {
    for (const sg::UiItem& item : items)
        if (item.node->name == name && item.node->parent() && item.node->parent()->name == parent)
            return &item;
    return nullptr;
}

bool Inside(const sg::Rect& inner, const sg::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool Overlap(const sg::Rect& a, const sg::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

/// The rectangle around an item and everything drawn under it, such as a button's badge.
sg::Rect Extent(const std::vector<sg::UiItem>& items, const sg::UiItem& top) {
    float x0 = top.rect.x, y0 = top.rect.y;
    float x1 = x0 + top.rect.width, y1 = y0 + top.rect.height;
    for (const sg::UiItem& item : items) {
        const sg::Node* n = item.node->parent();
        while (n && n != top.node)
            n = n->parent();
        if (!n) continue;
        x0 = std::min(x0, item.rect.x);
        y0 = std::min(y0, item.rect.y);
        x1 = std::max(x1, item.rect.x + item.rect.width);
        y1 = std::max(y1, item.rect.y + item.rect.height);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

sg::Vec2 Centre(const sg::Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

/// The board's cells on the screen (pixels, y up), walls included.
sg::Rect BoardOnScreen() {
    const auto* level = sg::Engine::Current().FindObjectOfType<Level>();
    const float half = level->CellSize() / 2;
    const sg::Vec3 a = level->CellCenter(0, 0);
    const sg::Vec3 b = level->CellCenter(level->file->cols - 1, level->file->rows - 1);
    const sg::Camera* camera = sg::Camera::main();
    const sg::Vec2 low =
        camera->WorldToScreenPoint({std::min(a.x, b.x) - half, std::min(a.y, b.y) - half});
    const sg::Vec2 high =
        camera->WorldToScreenPoint({std::max(a.x, b.x) + half, std::max(a.y, b.y) + half});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// A notice's texts wrap within their boxes, inside the notice, at a size one can read. A notice
/// that is its own text names itself.
void ExpectTextsFit(const std::vector<sg::UiItem>& items, const sg::UiItem& notice,
                    const std::vector<const char*>& texts) {
    cairo_surface_t* measuring = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(measuring);
    for (const char* name : texts) {
        SCOPED_TRACE(name);
        const sg::UiItem* text =
            name == notice.node->name ? &notice : Named(items, name, notice.node->name);
        ASSERT_TRUE(text);
        EXPECT_TRUE(Inside(text->rect, notice.rect));
        const auto* widget = text->node->GetComponent<sg::Text>();
        ASSERT_TRUE(widget);
        const TextStyle style = TextStyle::Of(*widget);
        EXPECT_LE(WrappedTextHeight(cr, style, text->rect, text->scale), text->rect.height);
        EXPECT_GE(style.fontSize * text->scale, 12);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(measuring);
}

struct ScreenSize {
    int width, height;
};

/// The top of the banner advert's strip along the screen's bottom: 160 pixels of the reference
/// screen, scaled as the adverts are.
float AdvertStripTop(const sg::Rect& screen) {
    return 160 * std::min(screen.width / 1080, screen.height / 1920);
}

constexpr ScreenSize kScreens[] = {{540, 960},  {390, 844}, {1170, 2532}, {1536, 2048},
                                   {1280, 720}, {360, 640}, {2048, 1536}, {844, 390},
                                   {932, 430},  {1280, 600}};

/// The HUD's controls that keep the board out of the screen's top band, then its bottom band (on
/// a wide screen, out of the column they stand in along the left edge).
constexpr struct {
    const char* name;
    bool top;
} kBandControls[] = {{"TopBar", true}, {"CountDownUI", true}, {"Restart", true},
                     {"Pause", true},  {"Boosters", false},   {"Hint", false}};

struct HudNoticeTest : ::testing::TestWithParam<ScreenSize> {
    void SetUp() override {
        sg::Log::SetConsoleEnabled(false);
        SessionOptions options;
        options.screenWidth = GetParam().width;
        options.screenHeight = GetParam().height;
        // Level 15, a hard level past the one that brings the locked hearts, reloaded after a
        // lost heart: all three of its opening notices show at once, though the hard-level and
        // heart-lost notices never do in play (a won level clears the one, the first attempt the
        // other), which lets them share a place.
        options.recordFields = {{"tutorial", "false"},
                                {"mapLevel", "14"},
                                {"IsHardLevel", "true"},
                                {"isActiveNotiDerHeart", "true"}};
        session = std::make_unique<GameSession>(options);
        ASSERT_TRUE(session->BootToLevel());
        session->Frame();  // the camera rig has followed the board
        items = sg::LayOutInterface(
            {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
        board = BoardOnScreen();
    }
    void TearDown() override {
        session.reset();
        sg::Log::SetConsoleEnabled(true);
    }

    std::unique_ptr<GameSession> session;
    std::vector<sg::UiItem> items;
    sg::Rect board;
};

std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace

TEST_P(HudNoticeTest, TheBoardIsFramedInTheBandTheHudLeavesFree) {
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    EXPECT_TRUE(Inside(board, screen));
    const bool wide = IsWideScreen({screen.width, screen.height});
    float bandLow = 0, bandHigh = screen.height;
    for (const auto& entry : kBandControls) {
        SCOPED_TRACE(entry.name);
        const sg::UiItem* control = Named(items, entry.name, "Holder");
        ASSERT_TRUE(control);
        const sg::Rect extent = Extent(items, *control);
        EXPECT_FALSE(Overlap(extent, board));
        if (entry.top)
            bandHigh = std::min(bandHigh, extent.y);
        else
            bandLow = std::max(bandLow, extent.y + extent.height);
    }
    if (wide) {
        const sg::UiItem* column = Named(items, "Holder", "UIInGame");
        ASSERT_TRUE(column);
        const float columnRight = column->rect.x + column->rect.width;
        // Beside the column, above the advert's strip along the bottom, and taller than the band
        // the portrait layout would leave it.
        const float advert = AdvertStripTop(screen);
        EXPECT_GE(board.x, columnRight);
        EXPECT_GE(board.y, advert - 1);
        EXPECT_NEAR(Centre(board).x, (columnRight + screen.width) / 2, 1.0f);
        EXPECT_NEAR(Centre(board).y, (advert + screen.height) / 2, 1.0f);
        EXPECT_GE(std::max(board.width / (screen.width - columnRight),
                           board.height / (screen.height - advert)),
                  0.8f);
        return;
    }
    // Centred in the band, give or take a pixel, and filling it one way or the other.
    EXPECT_NEAR(Centre(board).y, (bandLow + bandHigh) / 2, 1.0f);
    EXPECT_NEAR(Centre(board).x, screen.width / 2, 1.0f);
    EXPECT_GE(std::max(board.width / screen.width, board.height / (bandHigh - bandLow)), 0.8f);
}

TEST_P(HudNoticeTest, TheOpeningNoticesStayClearOfTheBoardAndOfEachOther) {
    // The notices a first attempt opens with, then those of a restart after a lost heart.
    const struct Notice {
        const char* notice;
        std::vector<const char*> texts;
    } heartUnlock{"HeartUnlock", {"Text"}}, hardLevel{"HardLevel", {"Title", "Description"}},
        heartLost{"HeartLost", {"Title", "Description"}};
    const std::vector<Notice> openings[] = {{heartUnlock, hardLevel}, {heartUnlock, heartLost}};
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    sg::Node* holder = sg::Engine::Current().FindNode("Holder");
    ASSERT_TRUE(holder);
    for (const std::vector<Notice>& opening : openings) {
        SCOPED_TRACE(opening.back().notice);
        for (const Notice& entry : {hardLevel, heartLost})
            holder->Find(entry.notice)
                ->SetActive(std::string(entry.notice) == opening.back().notice);
        items = sg::LayOutInterface({screen.width, screen.height});
        std::vector<sg::Rect> placed;
        for (const Notice& entry : opening) {
            SCOPED_TRACE(entry.notice);
            const sg::UiItem* notice = Named(items, entry.notice, "Holder");
            ASSERT_TRUE(notice);
            EXPECT_TRUE(Inside(notice->rect, screen));
            EXPECT_FALSE(Overlap(notice->rect, board));
            // The banner advert along the bottom never hides it.
            EXPECT_GE(notice->rect.y, AdvertStripTop(screen) - 0.5f);
            for (const sg::Rect& other : placed)
                EXPECT_FALSE(Overlap(notice->rect, other));
            placed.push_back(notice->rect);
            ExpectTextsFit(items, *notice, entry.texts);
        }
        // The hearts the unlock notice speaks of stay in sight beside it.
        const sg::UiItem* hearts = Named(items, "Hearts", "TopBar");
        ASSERT_TRUE(hearts);
        EXPECT_FALSE(Overlap(Named(items, "HeartUnlock", "Holder")->rect, hearts->rect));
    }
}

TEST_P(HudNoticeTest, TheFirstLevelsTutorialCardIsWholeAndLeavesTheTopControlsInSight) {
    // The card that holds level 1 until the first touch: on screen, its texts whole and
    // readable, off the top controls (the level's title and clock stay in sight above it).
    sg::Node* holder = sg::Engine::Current().FindNode("Holder");
    ASSERT_TRUE(holder);
    holder->Find("Tutorial")->SetActive(true);
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    items = sg::LayOutInterface({screen.width, screen.height});
    const sg::UiItem* card = Named(items, "Card", "Tutorial");
    ASSERT_TRUE(card);
    EXPECT_TRUE(Inside(card->rect, screen));
    ExpectTextsFit(items, *card, {"Title", "Description", "Start"});
    for (const char* name : {"TopBar", "CountDownUI", "Restart", "Pause"})
        EXPECT_FALSE(Overlap(card->rect, Extent(items, *Named(items, name, "Holder")))) << name;
}

TEST_P(HudNoticeTest, APanelsBalanceAndCardLeaveTheHudsTopControlsInSight) {
    // The coin balance above a panel's card (with a refill panel's shop button) sits clear of the
    // card and of the level's title, clock, restart and pause seen dimmed behind it, and the
    // panel's texts are at least 12 pixels high.
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    const std::vector<const char*> refill{"Balance", "Shop"};
    const struct {
        const char* panel;
        std::vector<const char*> parts;
    } panels[] = {{"UIWin", {"Balance", "Card"}}, {"UIRefillHeart", refill},
                  {"UIRefillEnergy", refill},     {"UIRefillThunder", refill},
                  {"UiRefillFreezeTime", refill}, {"UITimeBooter", refill},
                  {"UISaleOfThunder", refill}};
    for (const auto& entry : panels) {
        SCOPED_TRACE(entry.panel);
        UIElement* shown = GameUI::Instance()->Get(entry.panel);
        ASSERT_TRUE(shown);
        shown->Show();
        items = sg::LayOutInterface({screen.width, screen.height});
        std::vector<sg::Rect> placed;
        for (const char* part : entry.parts) {
            const sg::UiItem* item = Named(items, part, "Holder");
            ASSERT_TRUE(item) << part;
            EXPECT_TRUE(Inside(item->rect, screen)) << part;
            for (const char* control : {"TopBar", "CountDownUI", "Restart", "Pause"})
                EXPECT_FALSE(Overlap(item->rect, Extent(items, *Named(items, control, "Holder"))))
                    << part << " over " << control;
            for (const sg::Rect& other : placed)
                EXPECT_FALSE(Overlap(item->rect, other)) << part;
            placed.push_back(item->rect);
        }
        for (const sg::UiItem& item : items) {
            const sg::Node* n = item.node;
            while (n && n->name != entry.panel)
                n = n->parent();
            const auto* text = item.node->GetComponent<sg::Text>();
            if (n && text && !text->text.empty()) {
                EXPECT_GE(TextStyle::Of(*text).fontSize * item.scale, 12) << item.node->name;
            }
        }
        shown->Hide();
    }
}

TEST_P(HudNoticeTest, TheHintCardKeepsAboveTheAdvertAndOnAWideScreenBesideTheBoard) {
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    UIElement* hint = GameUI::Instance()->Get("UIHint");
    ASSERT_TRUE(hint);
    hint->Show();
    items = sg::LayOutInterface({screen.width, screen.height});
    const sg::UiItem* card = Named(items, "Card", "Holder");
    ASSERT_TRUE(card);
    EXPECT_TRUE(Inside(card->rect, screen));
    EXPECT_GE(card->rect.y, AdvertStripTop(screen) - 0.5f);
    if (IsWideScreen({screen.width, screen.height})) {
        EXPECT_FALSE(Overlap(card->rect, board));
    }
    hint->Hide();
}

TEST_P(HudNoticeTest, TheHudsTextsReadAndItsControlsTakeAFinger) {
    // Every text the HUD shows is at least 12 pixels high and its controls at least 40 pixels
    // across, landscape phones included.
    for (const sg::UiItem& item : items) {
        const sg::Node* n = item.node;
        while (n && n->name != "UIInGame")
            n = n->parent();
        if (!n) continue;
        if (const auto* text = item.node->GetComponent<sg::Text>()) {
            EXPECT_GE(TextStyle::Of(*text).fontSize * item.scale, 12) << item.node->name;
        }
    }
    const std::pair<const char*, const char*> kControls[] = {
        {"Hammer", "Boosters"}, {"Freeze", "Boosters"}, {"AddHearts", "Boosters"},
        {"Hint", "Holder"},     {"Restart", "Holder"},  {"Pause", "Holder"},
        {"Heart0", "Hearts"},   {"Heart4", "Hearts"},   {"HeartLost", "Holder"}};
    for (const auto& [name, parent] : kControls) {
        const sg::UiItem* control = Named(items, name, parent);
        ASSERT_TRUE(control) << name;
        EXPECT_GE(std::min(control->rect.width, control->rect.height), 40) << name;
    }
}

TEST_P(HudNoticeTest, EveryControlTakesItsTapsWhileTheNoticesShow) {
    const struct {
        const char* name;
        const char* parent;
    } controls[] = {{"Hammer", "Boosters"},  {"Freeze", "Boosters"}, {"AddHearts", "Boosters"},
                    {"Hint", "Holder"},      {"Restart", "Holder"},  {"Pause", "Holder"},
                    {"HeartLost", "Holder"}, {"Heart4", "Hearts"}};
    for (const auto& entry : controls) {
        SCOPED_TRACE(entry.name);
        const sg::UiItem* control = Named(items, entry.name, entry.parent);
        ASSERT_TRUE(control);
        const sg::UiItem* hit = sg::HitTest(items, Centre(control->rect));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->node, control->node);
    }
}

TEST_P(HudNoticeTest, TheNoticesPlayBringsUpStayClearOfTheBoardAndOfTheControls) {
    // Each moment's notices show at once, over the three a level opens with: a booster's banner,
    // an advert's reward, the last-heart warning and the freeze bar; then, the freeze over, the
    // clock-runs notice in the bar's place.
    const struct Notice {
        const char* parent;
        const char* notice;
        std::vector<const char*> texts;
    } banner{"Holder", "Banner", {"Title", "Description"}},
        adReward{"Holder", "AdReward", {"AdReward"}},
        lowHearts{"Holder", "LowHearts", {"LowHearts"}}, freeze{"CountDownUI", "Freeze", {"Time"}},
        timeRuns{"CountDownUI", "TimeRuns", {"TimeRuns"}};
    const std::vector<Notice> moments[] = {{banner, adReward, lowHearts, freeze},
                                           {banner, adReward, lowHearts, timeRuns}};
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    const std::pair<const char*, const char*> kControls[] = {
        {"LowHearts", "Holder"}, {"Hint", "Holder"},        {"Hammer", "Boosters"},
        {"Freeze", "Boosters"},  {"AddHearts", "Boosters"}, {"Restart", "Holder"},
        {"Pause", "Holder"},     {"HeartLost", "Holder"}};
    sg::Node* holder = sg::Engine::Current().FindNode("Holder");
    ASSERT_TRUE(holder);
    for (const std::vector<Notice>& moment : moments) {
        SCOPED_TRACE(moment.back().notice);
        for (const Notice& entry : {freeze, timeRuns})
            holder->FindPath(std::string("CountDownUI/") + entry.notice)->SetActive(false);
        for (const Notice& entry : moment) {
            const std::string parent = entry.parent;
            sg::Node* node = parent == "Holder" ? holder->Find(entry.notice)
                                                : holder->FindPath(parent + "/" + entry.notice);
            ASSERT_TRUE(node);
            node->SetActive(true);
        }
        items = sg::LayOutInterface({screen.width, screen.height});
        std::vector<const sg::UiItem*> shown;
        for (const char* name : {"HeartUnlock", "HardLevel", "HeartLost"})
            shown.push_back(Named(items, name, "Holder"));
        for (const Notice& entry : moment) {
            SCOPED_TRACE(entry.notice);
            const sg::UiItem* notice = Named(items, entry.notice, entry.parent);
            ASSERT_TRUE(notice);
            EXPECT_TRUE(Inside(notice->rect, screen));
            EXPECT_FALSE(Overlap(notice->rect, board));
            EXPECT_GE(notice->rect.y, AdvertStripTop(screen) - 0.5f);
            for (const sg::UiItem* other : shown)
                EXPECT_FALSE(Overlap(notice->rect, other->rect)) << other->node->name;
            shown.push_back(notice);
            ExpectTextsFit(items, *notice, entry.texts);
        }

        // The level's clock and its icon stay in sight beside the freeze bar or its notice.
        for (const char* name : {"Icon", "Time"})
            EXPECT_FALSE(Overlap(Named(items, name, "CountDownUI")->rect,
                                 Named(items, moment.back().notice, "CountDownUI")->rect));
        // The warning takes its own taps and every control keeps its own under the banner.
        for (const auto& [name, parent] : kControls) {
            SCOPED_TRACE(name);
            const sg::UiItem* control = Named(items, name, parent);
            ASSERT_TRUE(control);
            const sg::UiItem* hit = sg::HitTest(items, Centre(control->rect));
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->node, control->node);
        }
        const sg::UiItem* lowHeartsItem = Named(items, "LowHearts", "Holder");
        EXPECT_FALSE(
            Overlap(lowHeartsItem->rect, Extent(items, *Named(items, "Boosters", "Holder"))));
    }
}

TEST_P(HudNoticeTest, EveryScreensTextsReadAndItsButtonsTakeAFinger) {
    // Every panel the game can show, the home and level screens and the offline notice
    // included: each text at least 12 pixels high, whole in its box and on the screen, and each
    // button that takes presses at least 40 pixels across, on the screen and reached by a press.
    const sg::Rect screen{0, 0, static_cast<float>(GetParam().width),
                          static_cast<float>(GetParam().height)};
    cairo_surface_t* measuring = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    cairo_t* cr = cairo_create(measuring);
    const auto check = [&](const char* root) {
        SCOPED_TRACE(root);
        items = sg::LayOutInterface({screen.width, screen.height});
        for (const sg::UiItem& item : items) {
            const sg::Node* n = item.node;
            while (n && n->name != root)
                n = n->parent();
            // The dimmer behind a panel reaches past the screen's edges on purpose, and the level
            // list's other pages wait beside the screen.
            if (!n || item.node->name == "BehindPanel" || !Overlap(item.rect, screen)) continue;
            SCOPED_TRACE(item.node->name);
            if (const auto* text = item.node->GetComponent<sg::Text>();
                text && !text->text.empty()) {
                const TextStyle style = TextStyle::Of(*text);
                EXPECT_GE(style.fontSize * item.scale, 12);
                EXPECT_LE(WrappedTextHeight(cr, style, item.rect, item.scale),
                          item.rect.height + 0.5f);
                EXPECT_TRUE(Inside(item.rect, screen));
            }
            if (const auto* button = item.node->GetComponent<sg::Button>();
                button && button->IsPressable()) {
                EXPECT_GE(std::min(item.rect.width, item.rect.height), 40);
                EXPECT_TRUE(Inside(item.rect, screen));
                // A press on its middle reaches it, not something drawn over it.
                const sg::UiItem* hit = sg::HitTest(items, Centre(item.rect));
                const sg::Node* pressed = hit ? hit->node : nullptr;
                while (pressed && !pressed->GetComponent<sg::Button>())
                    pressed = pressed->parent();
                EXPECT_EQ(pressed, item.node) << (pressed ? pressed->name : "nothing");
            }
        }
    };
    check("UIInGame");
    for (const char* panel :
         {"UIEndHeart",      "UIHint",          "UIHome",         "UILevel",
          "UILose",          "UIPause",         "UIRefillEnergy", "UIRefillHeart",
          "UIRefillThunder", "UISaleOfThunder", "UISetting",      "UIShop",
          "UIStoreKey",      "UISure",          "UITimeBooter",   "UIUnLockNewItem",
          "UIUnlockHeart",   "UIWin",           "UiNoti",         "UiRefillFreezeTime"}) {
        UIElement* shown = GameUI::Instance()->Get(panel);
        ASSERT_TRUE(shown) << panel;
        // The hint card opens on its offer, as the HUD's hint button opens it.
        if (auto* hint = dynamic_cast<UIHint*>(shown))
            hint->SetUpHind();
        else
            shown->Show();
        // Its entrance over and the panel before it gone.
        for (int frame = 0; frame < 60; ++frame)
            session->Frame();
        check(panel);
        // The new-item popup's second step: where the booster's button is.
        if (std::string(panel) == "UIUnLockNewItem") {
            shown->holder->Find("Pointer")->SetActive(true);
            check(panel);
        }
        shown->Hide();
    }
    const auto* disconnect = sg::Engine::Current().FindObjectOfType<CheckDisconnect>();
    ASSERT_TRUE(disconnect);
    sg::Node* offline = disconnect->warningPanel.get();
    ASSERT_TRUE(offline);
    offline->SetActive(true);
    check("NoInternetPanel");
    offline->SetActive(false);
    cairo_destroy(cr);
    cairo_surface_destroy(measuring);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudNoticeTest, ::testing::ValuesIn(kScreens), ScreenName);

TEST(HudTurnTest, AScreenTurnedOnTheWaySwitchesTheHudAndFramesTheBoardAgain) {
    sg::Log::SetConsoleEnabled(false);
    SessionOptions options;
    options.screenWidth = 540;
    options.screenHeight = 960;
    options.recordFields = {{"tutorial", "false"}, {"mapLevel", "14"}};
    auto session = std::make_unique<GameSession>(options);
    ASSERT_TRUE(session->BootToLevel());
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame)
            session->Frame();
    };
    settle();
    const auto columnRight = [] {
        const std::vector<sg::UiItem> items = sg::LayOutInterface(
            {static_cast<float>(sg::Screen::width()), static_cast<float>(sg::Screen::height())});
        const sg::UiItem* column = Named(items, "Holder", "UIInGame");
        return column ? column->rect.x + column->rect.width : -1.0f;
    };
    EXPECT_NEAR(columnRight(), 540, 0.5f);
    const sg::Rect portrait = BoardOnScreen();

    // Turned to landscape: the HUD becomes the left column and the board moves beside it.
    sg::Screen::SetResolution(1280, 720, false, 60);
    settle();
    const float right = columnRight();
    EXPECT_NEAR(right, 1080 * 720.0f / 1920, 0.5f);
    const sg::Rect wide = BoardOnScreen();
    EXPECT_GE(wide.x, right);
    EXPECT_LE(wide.x + wide.width, 1280.5f);
    EXPECT_GT(wide.height, 0.8f * 720 - 160 * 720.0f / 1920);

    // And back: the first framing again.
    sg::Screen::SetResolution(540, 960, false, 60);
    settle();
    EXPECT_NEAR(columnRight(), 540, 0.5f);
    const sg::Rect again = BoardOnScreen();
    EXPECT_NEAR(again.x, portrait.x, 0.5f);
    EXPECT_NEAR(again.y, portrait.y, 0.5f);
    EXPECT_NEAR(again.width, portrait.width, 0.5f);
    session.reset();
    sg::Log::SetConsoleEnabled(true);
}
