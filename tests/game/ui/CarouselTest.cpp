// The page carousel: pages counted from the grid's fixed rows, paging with and without
// wrapping, the three ways a drag ends, and a carousel with nothing to page.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "game/scenes/GameSetup.h"
#include "game/ui/TemplateCopy.h"
#include "game/ui/UIContentCarousel.h"
#include "tests/game/frame/FrameFixture.h"

using namespace slidegate;

namespace {

struct CarouselTest : frametest::FrameFixture {
    UIContentCarousel* Make(int items, int rows, bool looping, bool carouselMode = true) {
        EXPECT_TRUE(SetUpGame());
        sg::Json tree = sg::Json::parse(R"({"name":"Carousel","components":{"RectTransform":{},
            "UIContentCarousel":{"pageSize":600,"dotsContainer":"Carousel/Dots",
              "dotPrefab":{"name":"Dot","components":{"RectTransform":{},"Image":{}}}}},
            "children":[{"name":"Content","components":{"RectTransform":{},
                           "GridLayout":{"constraint":2,"cellSize":{"x":600,"y":600}}}},
                        {"name":"Dots","components":{"RectTransform":{}}}]})");
        auto& carousel = tree["components"]["UIContentCarousel"];
        carousel["infiniteLooping"] = looping;
        carousel["carouselMode"] = carouselMode;
        tree["children"][0]["components"]["GridLayout"]["constraintCount"] = rows;
        for (int i = 0; i < items; ++i)
            tree["children"][0]["children"].push_back(
                {{"name", "Page" + std::to_string(i)}, {"components", {{"RectTransform", {}}}}});
        sg::Node* root = engine->activeScene().CreateRoot("Canvas");
        sg::Node* built = BuildCopy(tree, root, "test");
        Frames(1);
        return built->GetComponent<UIContentCarousel>();
    }
    /// A drag that starts at x 500 and ends at `endX`, its last frame moving by `lastDx`.
    void Drag(UIContentCarousel* c, float endX, float lastDx) {
        c->OnBeginDrag({{500, 300}, {500, 300}, {}});
        Frames(6);
        c->OnEndDrag({{endX, 300}, {500, 300}, {lastDx, 0}});
    }
};

TEST_F(CarouselTest, PagesAreColumnsOfTheGridsFixedRows) {
    EXPECT_EQ(Make(7, 1, true)->totalPages, 7);
    EXPECT_EQ(Make(7, 2, true)->totalPages, 4);
    EXPECT_EQ(Make(7, 2, true)->Dots().size(), 4u);
}

TEST_F(CarouselTest, LoopingWrapsAtBothEndsAndEasesBack) {
    UIContentCarousel* c = Make(3, 1, true);
    c->MoveToPreviousPage();
    EXPECT_EQ(c->currentIndex, 2);
    EXPECT_EQ(c->targetPosition, -1200);
    Frames(120);
    EXPECT_NEAR(c->content->anchoredPosition().x, -1200, 0.5);
    c->MoveToNextPage();
    EXPECT_EQ(c->currentIndex, 0);
    EXPECT_EQ(c->targetPosition, 0);
    Frames(120);
    EXPECT_NEAR(c->content->anchoredPosition().x, 0, 0.5);
    // The current page's dot grows to its size and colour, the others shrink back.
    EXPECT_NEAR(c->Dots()[0]->color.g, c->activeDotColor.g, 1e-3);
    EXPECT_NEAR(c->Dots()[2]->color.g, c->inactiveDotColor.g, 1e-3);
}

TEST_F(CarouselTest, WithoutLoopingTheEndsHold) {
    UIContentCarousel* c = Make(3, 1, false);
    c->MoveToPreviousPage();
    EXPECT_EQ(c->currentIndex, 0);
    c->MoveToNextPage();
    c->MoveToNextPage();
    c->MoveToNextPage();
    EXPECT_EQ(c->currentIndex, 2);
    EXPECT_EQ(c->targetPosition, -1200);
}

TEST_F(CarouselTest, ADragPagesOnSpeedOrDistanceOrSnapsBack) {
    struct Case {
        float endX, lastDx;
        int page;
    };
    // 0.25 page leftwards still moving left: forwards. 0.1 page at rest: back where it was.
    // 0.3 page at rest, to the right: forwards all the same (the last movement decides).
    for (const Case& k : {Case{500 - 150, -4, 1}, Case{500 - 60, 0, 0}, Case{500 + 180, 0, 1}}) {
        UIContentCarousel* c = Make(4, 1, true);
        Drag(c, k.endX, k.lastDx);
        EXPECT_EQ(c->currentIndex, k.page) << "drag to " << k.endX;
        EXPECT_FALSE(c->isDragging);
    }
}

TEST_F(CarouselTest, NoPagesLeavesItInert) {
    UIContentCarousel* c = Make(0, 1, true);
    EXPECT_EQ(c->totalPages, 0);
    c->MoveToNextPage();
    c->MoveToPreviousPage();
    c->SetSnapTarget(3);
    Drag(c, 100, -50);
    Frames(10);
    EXPECT_EQ(c->currentIndex, 0);
    EXPECT_EQ(c->targetPosition, 0);
}

TEST_F(CarouselTest, WithoutAGridItLogsAndStaysInert) {
    ASSERT_TRUE(SetUpGame());
    sg::LogCapture log;
    sg::Node* root = engine->activeScene().CreateRoot("Carousel");
    auto* c = root->AddComponent<UIContentCarousel>();
    Frames(2);
    EXPECT_EQ(log.Count("UIContentCarousel: the grid layout is missing", sg::LogLevel::Error), 1);
    c->MoveToNextPage();
    EXPECT_EQ(c->currentIndex, 0);
}

}  // namespace
