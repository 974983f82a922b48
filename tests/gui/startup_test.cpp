/*
 * Drives the program's StartUp through a ScriptedPlatform that records message boxes, settings,
 * opened addresses and random draws, then checks what the WindowOwner ended up holding. The cases
 * cover the refusal of a second copy, the update reminder's day arithmetic and the value it
 * stores, settings stores that fail in different ways, and which of two brand labels ends up on
 * top. Every case builds a fresh platform and owner, so the recorded counters and messages start
 * empty.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <optional>

#include "app/startup.h"
#include "forms/frmmain.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/qtplatform.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"
#include "widgets/ui.h"

namespace {

TEST(StartUp, ShowsTheMainWindowWhenNoOtherCopyRuns) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    StartUp(owner);
    // Exactly one single-instance query and one random seed per start-up; a repeated query or
    // reseed would raise these counts.
    EXPECT_EQ(platform.instanceQueries, 1);
    EXPECT_EQ(platform.seedCalls, 1);
    ASSERT_NE(owner.loadedMain(), nullptr);
    EXPECT_TRUE(owner.loadedMain()->isVisible());
    // The name box, first in the tab order, has the keyboard.
    EXPECT_EQ(owner.loadedMain()->focusWidget(),
              static_cast<QWidget*>(owner.loadedMain()->txtName));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(owner.ended());
}

TEST(StartUp, ASecondCopySaysSoAndEndsWithoutAWindow) {
    platform::ScriptedPlatform platform;
    platform.instanceRunning = true;
    WindowOwner owner(platform);
    bool windowDuringMessage = true;
    // The callback runs while the message box is up and records whether a main window already
    // existed then. It starts true, so a message shown with no record made still fails the check
    // below.
    platform.onMessage = [&](const auto&) { windowDuringMessage = owner.loadedMain() != nullptr; };
    StartUp(owner);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Application is already running"));
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Kelvaro Velmora"));
    EXPECT_EQ(platform.messages[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(platform.messages[0].buttons, platform::MessageButtons::Ok);
    EXPECT_FALSE(windowDuringMessage);
    EXPECT_EQ(owner.loadedMain(), nullptr);
    // The refusal comes before seeding, so no random seed is drawn for a run that never shows a
    // window.
    EXPECT_EQ(platform.seedCalls, 0);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(owner.ended());
    // No top-level widget may be left visible after the refusal, not only the main window.
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->isVisible());
}

}  // namespace

namespace {

using platform::MessageAnswer;

// The key under which the scripted settings hold the reminder's day: the section path followed by
// the encoded value name.
const QString kKey =
    QStringLiteral("kelvaro-velmora/Settings/") + modHelp::EncodeText(QStringLiteral("Duration"));

// Encodes a day text as the setting's value is kept, so the cases below compare encoded strings.
QString stored(const char* day) { return modHelp::EncodeText(QLatin1String(day)); }

TEST(UpdateReminder, AsksAtTheRightStartUpsAndAlwaysRecordsTheDayItAsked) {
    // One start-up per case with today fixed. A stored day 14 days earlier asks nothing and is
    // left unchanged. Fifteen days earlier, or fifteen days ahead, asks, and the day is then
    // rewritten to today. A missing, unreadable or differently formatted value is replaced by
    // today without asking.
    struct Case {
        const char* what;
        std::optional<QString> before;        // the stored value; none: missing
        std::optional<MessageAnswer> answer;  // none: no question expected
        std::optional<QString> after;
        bool downloadOpened;
    } cases[] = {
        {"first start-up", std::nullopt, std::nullopt, stored("2026-12-12"), false},
        {"the same day", stored("2026-12-12"), std::nullopt, stored("2026-12-12"), false},
        {"14 days after", stored("2026-11-28"), std::nullopt, stored("2026-11-28"), false},
        {"15 days after, Yes", stored("2026-11-27"), MessageAnswer::Yes, stored("2026-12-12"),
         true},
        {"15 days after, No", stored("2026-11-27"), MessageAnswer::No, stored("2026-12-12"), false},
        {"15 days before", stored("2026-12-27"), MessageAnswer::No, stored("2026-12-12"), false},
        {"unreadable", QStringLiteral("\u00ff\u00fe garbage"), std::nullopt, stored("2026-12-12"),
         false},
        {"another date format", stored("11/27/2026"), std::nullopt, stored("2026-12-12"), false},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's name, since every case runs in the same test.
        SCOPED_TRACE(c.what);
        platform::ScriptedPlatform platform;
        // Fixing today makes the day differences in the table exact, whatever the real clock says.
        platform.todayDate = QDate(2026, 12, 12);
        if (c.before) platform.settings.insert(kKey, *c.before);
        // An answer is queued only when a question is expected; a question with no queued answer
        // raises unscriptedQuestions, which must stay zero.
        if (c.answer) platform.answers.push_back(*c.answer);
        WindowOwner owner(platform);
        bool mainWindowDuringQuestion = true;
        platform.onMessage = [&](const auto&) {
            mainWindowDuringQuestion = owner.loadedMain() != nullptr;
        };
        StartUp(owner);
        if (c.answer) {
            ASSERT_EQ(platform.messages.size(), 1u);
            const auto& m = platform.messages[0];
            EXPECT_EQ(m.text, QStringLiteral("There maybe an update to this software available\n"
                                             "Do you want to check for an update?"));
            EXPECT_EQ(m.title, QStringLiteral("Kelvaro Velmora"));
            EXPECT_EQ(m.icon, platform::MessageIcon::Information);
            EXPECT_EQ(m.buttons, platform::MessageButtons::YesNo);
            // The reminder asks before the main window is loaded.
            EXPECT_FALSE(mainWindowDuringQuestion);
        } else {
            EXPECT_TRUE(platform.messages.empty());
        }
        EXPECT_EQ(platform.unscriptedQuestions, 0);
        EXPECT_EQ(platform.settings.value(kKey), c.after.value_or(QString()));
        // The reminder writes nothing but its one key.
        EXPECT_EQ(platform.settings.size(), 1);
        // The download page is opened only when the answer is Yes.
        EXPECT_EQ(platform.openedAddresses,
                  c.downloadOpened ? std::vector<QUrl>{QUrl(QStringLiteral(
                                         "https://www.kelvarovelmora.com/kelvaro-free-velmora/"
                                         "ssd.php?page=download-web-page"))}
                                   : std::vector<QUrl>{});
        // Whatever the reminder did, the main window still comes up.
        ASSERT_NE(owner.loadedMain(), nullptr);
        EXPECT_TRUE(owner.loadedMain()->isVisible());
    }
}

#ifndef _WIN32
// The settings file of the Linux build; the registry of the Windows build is tried in
// tests/windows.
TEST(UpdateReminder, TheSettingsFileHoldsTheEncodedKeyAndDay) {
    QTemporaryDir dir;
    // A real settings store whose configuration folder is the temporary folder, so the file it
    // writes can be read back.
    platform::QtPlatform store({{dir.path()}}, dir.path());
    platform::ScriptedPlatform platform;
    // The scripted platform hands its settings to the real store instead of its own map.
    platform.settingsStore = &store;
    platform.todayDate = QDate(2026, 12, 12);
    WindowOwner owner(platform);
    StartUp(owner);
    QFile file(dir.filePath(QStringLiteral("kelvaro-velmora.conf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QFile fixture(QStringLiteral(KV_FIXTURES_DIR "/kelvaro-velmora.conf"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    // The written file must match the fixture byte for byte, encoded key and value included.
    EXPECT_EQ(file.readAll(), fixture.readAll());
    EXPECT_EQ(modHelp::DecodeText(
                  store.readSetting(QStringLiteral("kelvaro-velmora"), QStringLiteral("Settings"),
                                    modHelp::EncodeText(QStringLiteral("Duration")))),
              QStringLiteral("2026-12-12"));

    // Fifteen days later the next start-up asks.
    platform::ScriptedPlatform later;
    later.settingsStore = &store;
    // Fifteen days past the stored day, so this second start-up reads the stored value and asks.
    later.todayDate = QDate(2026, 12, 27);
    WindowOwner laterOwner(later);
    StartUp(laterOwner);
    EXPECT_EQ(later.messages.size(), 1u);
}

// Each folder below is unusable in its own way; start-up must still show the window and no
// message.
TEST(UpdateReminder, ASettingsStoreThatCannotBeUsedNeverStopsTheProgram) {
    QTemporaryDir dir;
    const QString garbageFolder = dir.filePath(QStringLiteral("garbage"));
    QDir().mkdir(garbageFolder);
    QFile garbage(garbageFolder + QStringLiteral("/kelvaro-velmora.conf"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // Bytes that do not form a valid settings file. Writing sizeof minus one drops only the
    // terminating null and keeps the leading null byte, which a C-string write would cut short.
    static const char kGarbage[] = "\x00\xff[[[=\n\x01garbage\n[Settings\nkey";
    garbage.write(QByteArray(kGarbage, sizeof kGarbage - 1));
    garbage.close();
    const QString aFile = dir.filePath(QStringLiteral("a-file"));
    ASSERT_TRUE(QFile(aFile).open(QIODevice::WriteOnly));
    const QString folderAsFile = dir.filePath(QStringLiteral("folder-conf"));
    QDir().mkpath(folderAsFile + QStringLiteral("/kelvaro-velmora.conf"));
    const QString folders[] = {
        garbageFolder,
        QStringLiteral("/proc/kelvaro-velmora-nowhere"),  // cannot be made, not even by root
        aFile,                                            // a file where the folder should be
        folderAsFile,                                     // a folder where the file should be
        QString(),                                        // no configuration folder at all
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        platform::QtPlatform store({{dir.path()}}, folder);
        platform::ScriptedPlatform platform;
        platform.settingsStore = &store;
        platform.todayDate = QDate(2026, 12, 12);
        WindowOwner owner(platform);
        StartUp(owner);
        EXPECT_TRUE(platform.messages.empty());
        ASSERT_NE(owner.loadedMain(), nullptr);
        EXPECT_TRUE(owner.loadedMain()->isVisible());
    }
    // The folder standing where the file belongs is left as a folder, not replaced.
    EXPECT_TRUE(QFileInfo(folderAsFile + QStringLiteral("/kelvaro-velmora.conf")).isDir());
}

#endif

// Each run draws one scripted number: odd draws put the cobrand label in front, even ones the full
// brand label.
TEST(CoBrand, EachRunShowsOnePromotionalLabelChosenAtRandom) {
    for (int n = 1; n <= 6; ++n) {
        platform::ScriptedPlatform platform;
        platform.randomNumbers = {n};
        WindowOwner owner(platform);
        StartUp(owner);
        frmMain* main = owner.loadedMain();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(platform.randomNumbers.empty()) << "one number drawn";
        // Siblings are stacked in child order, so the label later in this list is the one drawn on
        // top.
        const QObjectList order = main->fraFullBrand->children();
        QLabel* front = order.indexOf(main->lblCobrand) > order.indexOf(main->lblFullBrand)
                            ? static_cast<QLabel*>(main->lblCobrand)
                            : static_cast<QLabel*>(main->lblFullBrand);
        EXPECT_EQ(front, n % 2 == 1 ? static_cast<QLabel*>(main->lblCobrand)
                                    : static_cast<QLabel*>(main->lblFullBrand))
            << n;
        // The window under the pointer agrees: the one in front is the one clicked; the other
        // is neither seen nor read out.
        const QPoint middle = main->lblCobrand->geometry().center();
        // childAt at the shared centre returns the topmost visible child, which must be the front
        // label.
        EXPECT_EQ(main->fraFullBrand->childAt(middle), front) << n;
        // The label behind is hidden, not just covered.
        EXPECT_EQ(main->lblCobrand->isVisible(), front == main->lblCobrand) << n;
        EXPECT_EQ(main->lblFullBrand->isVisible(), front == main->lblFullBrand) << n;
    }
}

}  // namespace
