// The headless driver presses a shown panel's button by name, as the runner and the simulated
// players both do, and says why a press could not be made.
#include <gtest/gtest.h>

#include "app/headless/HeadlessDriver.h"
#include "engine/core/Log.h"

namespace slidegate {
namespace {

TEST(HeadlessDriverTest, APressNeedsAShownPanelAndAPressableButtonOfIt) {
    sg::Log::SetConsoleEnabled(false);
    SessionOptions options;
    options.recordFields = {{"tutorial", "false"}};
    GameSession session(options);
    HeadlessDriver driver(session);
    ASSERT_TRUE(driver.Boot());
    driver.RunFrame();  // the HUD wires its buttons as it starts
    const struct {
        const char* panel;
        const char* button;
        PressResult result;
    } cases[] = {
        {"UIPause", "btn_close", PressResult::PanelNotShown},
        {"UIInGame", "btnNothing", PressResult::NoSuchButton},
        {"UIInGame", "txtLevel", PressResult::NoSuchButton},  // a text, not a button
        // The restart shuts its own button until the level has started again.
        {"UIInGame", "btnReload", PressResult::Pressed},
        {"UIInGame", "btnReload", PressResult::NotPressable},
    };
    for (const auto& c : cases)
        EXPECT_EQ(driver.Press(c.panel, c.button), c.result) << c.panel << "." << c.button;
    sg::Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace slidegate
