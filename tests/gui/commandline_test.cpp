/*
 * Tests how a reading file reaches the program from outside: command-line parsing, a path given at
 * start-up, files dropped on the main window, a second copy handing its file to a running one, and
 * the running copy opening a handed file over open windows. Each test drives a WindowOwner against
 * a ScriptedPlatform, which records messages, handed files and end calls and supplies scripted
 * answers. The test then inspects the windows the owner loaded. Owners are reset and deferred
 * deletes flushed so one case's windows are gone before the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/commandline.h"
#include "app/startup.h"
#include "forms/frmabout.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/windowowner.h"
#include "guifixture.h"
#include "platform/scriptedplatform.h"
#include "testfiles.h"
#include "widgets/namebox.h"

namespace {

// A saved reading, and the same file under a name that does not end in "vlm".
struct ReadingFiles {
    // Members initialise in declaration order, so dir exists before both paths are built from it
    // and both files are written before ok is set; ok is false if either write fails.
    QTemporaryDir dir;
    QString good = dir.filePath(QStringLiteral("anna.vlm"));
    QString wrongName = dir.filePath(QStringLiteral("anna.txt"));
    bool ok = writeFile(good, fixture("anna-lindqvist.vlm")) &&
              writeFile(wrongName, fixture("anna-lindqvist.vlm"));
};

// A plain file argument becomes an absolute path against the current directory, an empty argument
// means no file, and -- lets a name begin with a dash. Qt's own options such as -platform, --style
// and -reverse are let through, and help wins over a file. Unknown options, --help-all among them,
// and a second file are refused with text that begins with the program name.
TEST(CommandLine, TakesOneFileHelpOrVersionAndQtsOwnOptions) {
    using A = CommandLine::Action;
    const QString here = QDir::currentPath();
    const QString root = QDir::rootPath();  // "/", or on Windows the system's drive, "C:/"
    struct Case {
        QStringList arguments;
        A action;
        QString file;
        const char* textStart;
    } cases[] = {
        {{}, A::Run, QString(), ""},
        {{QStringLiteral("a.vlm")}, A::Run, here + QStringLiteral("/a.vlm"), ""},
        {{root + QStringLiteral("tmp/readingvlm")},
         A::Run,
         root + QStringLiteral("tmp/readingvlm"),
         ""},
        {{QString()}, A::Run, QString(), ""},
        {{QStringLiteral("--"), QStringLiteral("-odd.vlm")},
         A::Run,
         here + QStringLiteral("/-odd.vlm"),
         ""},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("b.vlm")},
         A::Run,
         here + QStringLiteral("/b.vlm"),
         ""},
        {{QStringLiteral("--style=Fusion"), QStringLiteral("-reverse")}, A::Run, QString(), ""},
        {{QStringLiteral("--help")}, A::ShowHelp, QString(), "Usage: kelvaro-velmora [options]"},
        {{QStringLiteral("-h"), QStringLiteral("x.vlm")}, A::ShowHelp, QString(), "Usage: "},
        {{QStringLiteral("--version")}, A::ShowVersion, QString(), "Kelvaro Velmora v1.15\n"},
        {{QStringLiteral("--bogus")},
         A::Refuse,
         QString(),
         "kelvaro-velmora: Unknown option 'bogus'."},
        {{QStringLiteral("--help-all")}, A::Refuse, QString(), "kelvaro-velmora: Unknown option"},
        {{QStringLiteral("a.vlm"), QStringLiteral("b.vlm")},
         A::Refuse,
         QString(),
         "kelvaro-velmora: one reading file at a time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        // Each case is given with the program name first, as argv would hold it.
        const CommandLine got =
            ParseCommandLine(QStringList{QStringLiteral("kelvaro-velmora")} + c.arguments);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.file, c.file);
        // An empty textStart means the result must carry no text; a non-empty one only has to
        // begin the text.
        if (*c.textStart == '\0') {
            EXPECT_TRUE(got.text.isEmpty()) << got.text.toStdString();
        } else {
            EXPECT_TRUE(got.text.startsWith(QString::fromUtf8(c.textStart)))
                << got.text.toStdString();
        }
    }
}

// What a person sees after a file was opened, one way or another.
struct Outcome {
    QStringList messages;
    bool readingShown;
    QString name;
    // The defaulted comparison lets whole outcomes be compared, so the start-up and button paths
    // must agree on every field at once.
    bool operator==(const Outcome&) const = default;
};
// gtest calls this PrintTo to show an Outcome when an expectation fails.
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "{messages " << o.messages.join(QStringLiteral(" | ")).toStdString() << ", reading "
        << o.readingShown << ", name \"" << o.name.toStdString() << "\"}";
}

// Gathers every message shown so far, whether a reading window exists and is visible, and the name
// box text, which is empty when no main window is loaded.
Outcome outcomeOf(const platform::ScriptedPlatform& platform, WindowOwner& owner) {
    Outcome o{{}, false, {}};
    for (const auto& m : platform.messages) o.messages << m.text;
    const frmDisplay* d = owner.loadedDisplay();
    o.readingShown = d && d->isVisible();
    o.name = owner.loadedMain() ? owner.loadedMain()->txtName->text() : QString();
    return o;
}

// Each path is opened twice, once through StartUp and once through the Open button on a fresh main
// window, and both must give the same outcome. A path that does not end in vlm, a plain folder
// among them, gives the check-file message. A vlm path that cannot be read as a reading gives the
// enter-name message.
TEST(CommandLine, AFileNamedAtStartOpensExactlyAsTheOpenButtonWould) {
    const ReadingFiles files;
    ASSERT_TRUE(files.ok);
    const QTemporaryDir& dir = files.dir;
    const QString& good = files.good;
    const QString& wrongName = files.wrongName;
    const QString garbage = dir.filePath(QStringLiteral("garbage.vlm"));
    ASSERT_TRUE(writeFile(garbage, QByteArray("\x01\x02 not a reading\r\n", 17)));
    const QString folder = dir.filePath(QStringLiteral("folder.vlm"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString plainFolder = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkdir(plainFolder));

    const QString kName = QStringLiteral("Please Enter Your Name !");
    const QString kCheck = QStringLiteral("Please Check The File.");
    struct Case {
        const char* what;
        QString path;
        Outcome expected;
    } cases[] = {
        {"a good file", good, {{}, true, QStringLiteral("ANNA LINDQVIST")}},
        {"a name that does not end in vlm", wrongName, {{kCheck}, false, QString()}},
        {"a file that is no reading", garbage, {{kName}, false, QString()}},
        {"a missing file",
         dir.filePath(QStringLiteral("missing.vlm")),
         {{kName}, false, QString()}},
        {"a folder named like a reading", folder, {{kName}, false, QString()}},
        {"a folder", plainFolder, {{kCheck}, false, QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each path gets a fresh platform, so one case's messages never leak into the next.
        platform::ScriptedPlatform atStart;
        auto startOwner = std::make_unique<WindowOwner>(atStart);
        StartUp(*startOwner, c.path);
        const Outcome fromCommandLine = outcomeOf(atStart, *startOwner);
        EXPECT_EQ(fromCommandLine, c.expected);

        platform::ScriptedPlatform byButton;
        auto buttonOwner = std::make_unique<WindowOwner>(byButton);
        StartUp(*buttonOwner);
        // The scripted open dialog answers with this path when the button asks for a file.
        byButton.openPaths.push_back(c.path);
        buttonOwner->loadedMain()->cmdOpen_Click();
        EXPECT_EQ(outcomeOf(byButton, *buttonOwner), fromCommandLine);

        // Both owners go first and the deferred deletes are then flushed, so no window from this
        // case outlives it.
        startOwner.reset();
        buttonOwner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Drops as the window system delivers them: entering, moving, dropping, at a control's place.
bool dropOn(QWidget* target, const QMimeData& mime) {
    // Returns false without sending the drop when the enter event is refused; otherwise it returns
    // whether the drop was accepted, after processEvents has run the work the drop queued.
    QWidget* window = target->window();
    const QPoint at = target->mapTo(window, target->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    // The drop goes where the drag was taken.
    QDropEvent drop(QPointF(target->rect().center()), Qt::CopyAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

TEST(CommandLine, AReadingFileDroppedOnTheMainWindowOpens) {
    const ReadingFiles files;
    ASSERT_TRUE(files.ok);
    const QString& good = files.good;
    const QString& wrongName = files.wrongName;
    // A file manager's drag: the files' addresses, and the first one as text.
    auto urls = [](QStringList paths) {
        auto mime = std::make_unique<QMimeData>();
        QList<QUrl> addresses;
        for (const QString& p : paths) addresses << QUrl::fromLocalFile(p);
        mime->setUrls(addresses);
        // The text is left empty when there are no paths, since there is no first address to copy.
        mime->setText(addresses.isEmpty() ? QString() : addresses.first().toString());
        return mime;
    };
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> mime;
        bool onNameBox;
        bool taken;
        Outcome expected;
    };
    // One dropped file is taken whether or not its name fits, and a badly named one then shows the
    // check message. Two files are refused at the enter event and nothing else happens. A drop on
    // the name box opens the reading just as a drop on the frame does.
    Case cases[] = {
        {"a reading file", urls({good}), false, true, {{}, true, QStringLiteral("ANNA LINDQVIST")}},
        {"a reading file, on the name box",
         urls({good}),
         true,
         true,
         {{}, true, QStringLiteral("ANNA LINDQVIST")}},
        {"a file of another name",
         urls({wrongName}),
         false,
         true,
         {{QStringLiteral("Please Check The File.")}, false, QString()}},
        {"two files", urls({good, wrongName}), false, false, {{}, false, QString()}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedPlatform platform;
        auto owner = std::make_unique<WindowOwner>(platform);
        StartUp(*owner);
        frmMain* main = owner->loadedMain();
        QApplication::setActiveWindow(main);
        QWidget* target = c.onNameBox ? static_cast<QWidget*>(main->txtName)
                                      : static_cast<QWidget*>(main->Frame1);
        // The drop target is either the name box or Frame1, depending on the case.
        EXPECT_EQ(dropOn(target, *c.mime), c.taken);
        EXPECT_EQ(outcomeOf(platform, *owner), c.expected);
        owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With another copy running, this copy passes any named file on, then ends once without loading a
// main window. The running message appears when there is no file to pass or the running copy
// cannot be reached, and not when the file is taken.
TEST(CommandLine, ASecondCopyHandsItsFileToTheRunningOneOrSaysItRuns) {
    struct Case {
        const char* what;
        QString file;
        bool taken;         // the running copy can be reached and takes the file
        bool messageShown;  // "Application is already running"
    } cases[] = {
        {"no file", QString(), true, true},
        {"a file, taken", QStringLiteral("/home/anna/anna.vlm"), true, false},
        {"a file, no copy to reach", QStringLiteral("/home/anna/anna.vlm"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ScriptedPlatform platform;
        platform.instanceRunning = true;
        platform.runningCopyTakesFiles = c.taken;
        WindowOwner owner(platform);
        StartUp(owner, c.file);
        EXPECT_EQ(platform.handedFiles,
                  c.file.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.file});
        EXPECT_EQ(platform.messages.size(), c.messageShown ? 1u : 0u);
        if (c.messageShown) {
            EXPECT_EQ(platform.messages[0].text, QStringLiteral("Application is already running"));
        }
        EXPECT_EQ(owner.loadedMain(), nullptr);
        EXPECT_TRUE(owner.ended());
        EXPECT_EQ(platform.endCalls, 1);
    }
}

// The running copy: a handed file closes what is open as Cancel and Back would, then opens.
class HandedFile : public ::testing::Test {
protected:
    // Start-up must register a receiver for handed files; hand() later calls it in place of the
    // bus.
    void SetUp() override {
        ASSERT_TRUE(writeFile(file, fixture("anna-lindqvist.vlm")));
        owner = std::make_unique<WindowOwner>(platform);
        StartUp(*owner);
        ASSERT_TRUE(platform.handedFileReceiver) << "the running copy takes no handed files";
    }
    void TearDown() override {
        owner.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Hands the file over as the bus would, and lets the program get on with it.
    void hand() {
        // Fifty rounds of event processing give queued work time to run; the flush then deletes
        // the closed windows so tests can see them gone.
        platform.handedFileReceiver(file);
        for (int i = 0; i < 50; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Day and month are passed counting from 1 and become zero-based list indexes before the
    // reading button is pressed.
    frmDisplay* readingFor(const QString& name, int day, int month) {
        frmMain* main = owner->loadedMain();
        main->txtName->setText(name);
        main->cmbDate->setCurrentIndex(day - 1);
        main->cmbMonth->setCurrentIndex(month - 1);
        main->cmdRunicAstrology_Click();
        return owner->loadedDisplay();
    }
    // After a handed file the only window left is the reading for it, Aries for this fixture, with
    // no report, no about box and no message.
    void expectAnnasReading() {
        frmDisplay* d = owner->loadedDisplay();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->lblSunSign->text(), QStringLiteral("Aries"));
        EXPECT_EQ(owner->reading().Name, "ANNA LINDQVIST");
        EXPECT_EQ(owner->loadedReport(), nullptr);
        EXPECT_EQ(owner->loadedAbout(), nullptr);
        EXPECT_TRUE(platform.messages.empty());
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("anna.vlm"));
    platform::ScriptedPlatform platform;
    std::unique_ptr<WindowOwner> owner;
};

TEST_F(HandedFile, OpensOverTheMainWindow) {
    hand();
    expectAnnasReading();
}

TEST_F(HandedFile, TakesTheReadingOnScreenBackFirst) {
    frmDisplay* before = readingFor(QStringLiteral("BO"), 1, 7);
    ASSERT_NE(before, nullptr);
    // QPointer turns null once the window is deleted, which shows the old reading was closed
    // rather than reused.
    QPointer<frmDisplay> old = before;
    hand();
    EXPECT_TRUE(old.isNull()) << "the reading on screen went back before the file opened";
    expectAnnasReading();
}

TEST_F(HandedFile, ClosesTheReportAndTheReadingBeneathIt) {
    frmDisplay* before = readingFor(QStringLiteral("BO"), 1, 7);
    ASSERT_NE(before, nullptr);
    // Printing opens the report as the active modal window, which the assertion below confirms, so
    // the handed file has to get past a modal dialog.
    before->cmdPrint_Click();
    ASSERT_NE(owner->loadedReport(), nullptr);
    ASSERT_EQ(QApplication::activeModalWidget(), owner->loadedReport());
    hand();
    expectAnnasReading();
}

TEST_F(HandedFile, ClosesTheAboutBox) {
    // The about box is opened from the menu so that the handed file has to close it first.
    owner->loadedMain()->mnuAbout_Click();
    ASSERT_NE(owner->loadedAbout(), nullptr);
    hand();
    expectAnnasReading();
}

}  // namespace
