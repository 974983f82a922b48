#include <gtest/gtest.h>

#include <QApplication>

#include "app/frmmain.h"
#include "app/startup.h"
#include "app/windowowner.h"
#include "platform/scriptedplatform.h"

namespace {

TEST(StartUp, ShowsTheMainWindowWhenNoOtherCopyRuns) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    StartUp(owner);
    EXPECT_EQ(platform.instanceQueries, 1);
    EXPECT_EQ(platform.seedCalls, 1);
    ASSERT_NE(owner.loadedMain(), nullptr);
    EXPECT_TRUE(owner.loadedMain()->isVisible());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(owner.ended());
}

TEST(StartUp, ASecondCopySaysSoAndEndsWithoutAWindow) {
    platform::ScriptedPlatform platform;
    platform.instanceRunning = true;
    WindowOwner owner(platform);
    bool windowDuringMessage = true;
    platform.onMessage = [&](const auto&) { windowDuringMessage = owner.loadedMain() != nullptr; };
    StartUp(owner);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Application is already running"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Kelvaro Velmora"));
    EXPECT_EQ(platform.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(platform.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_FALSE(windowDuringMessage);
    EXPECT_EQ(owner.loadedMain(), nullptr);
    EXPECT_EQ(platform.seedCalls, 0);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(owner.ended());
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

}  // namespace
