#ifndef _WIN32
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <set>
#include <thread>

#include "engine/report.h"
#include "forms/frmsave.h"
#include "guifixture.h"
#include "platform/printerdialog.h"
#include "platform/readingfileio.h"
#include "testfiles.h"
#include "widgets/modrtb.h"
#include "widgets/reportprint.h"
#include "widgets/ui.h"

namespace {

using namespace std::chrono_literals;
using platform::MessageIcon;

// The report's text as the box holds it, its line breaks written CR LF.
QString reportText(const frmSave* report) {
    QString text = report->RTB->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

// The format of the character at the start of the first occurrence of `text` in the report.
QTextCharFormat formatAt(const frmSave* report, const QString& text) {
    const QTextCursor found = report->RTB->document()->find(text);
    if (found.isNull()) return {};
    QTextCursor at(report->RTB->document());
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// Where a piece of the report's text is drawn, in the box's viewport.
QPoint pointOf(const frmSave* report, const QString& text) {
    const QTextCursor found = report->RTB->document()->find(text);
    QTextCursor at(report->RTB->document());
    at.setPosition(found.selectionStart() + 2);
    return report->RTB->cursorRect(at).center();
}

class Report : public GuiTest {
protected:
    // A reading for 21 March 1980, then Print: returns the report window.
    frmSave* openReport(const QString& name = QStringLiteral("ANNA LINDQVIST"), int day = 21,
                        int month = 3, int year = 1980) {
        display = generate(name, day, month, year);
        if (!display) return nullptr;
        QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
        return owner->loadedReport();
    }

    frmDisplay* display = nullptr;
    QTemporaryDir dir;
};

TEST_F(Report, PrintOpensTheReportModallyInTheMiddleOfTheScreen) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(platform.modalWindows.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), report);
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Kelvaro Velmora v1.15"));
    EXPECT_EQ(report->size(), QSize(512, 520));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Within the width of the frame's border, which is known only once the window is shown.
    EXPECT_LE((report->frameGeometry().center() - screen.center()).manhattanLength(), 4);

    struct Place {
        QWidget* w;
        QRect rect;
    } places[] = {
        {report->RTB, {1, 26, 511, 409}},
        {report->cmdSave, {360, 438, 75, 23}},
        {report->cmdPrint, {436, 438, 75, 23}},
        {report->fraFullBrand, {1, 463, 511, 57}},
    };
    for (const Place& p : places)
        EXPECT_EQ(p.w->geometry(), p.rect) << p.w->objectName().toStdString();
    EXPECT_EQ(report->cmdSave->text(), QStringLiteral("&Save"));
    EXPECT_EQ(report->cmdPrint->text(), QStringLiteral("&Print"));
    // The full-brand label lies in front here.
    const QObjectList order = report->fraFullBrand->children();
    EXPECT_GT(order.indexOf(report->lblFullBrand), order.indexOf(report->lblCobrand));
    for (QLabel* l : {report->Label14, report->Label1}) {
        EXPECT_TRUE(l->font().underline());
        EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString();
    }

    // While it is open, nothing reaches the display window beneath: a click that the window
    // system delivers to the Back button is held back.
    QTest::mouseClick(display->windowHandle(), Qt::LeftButton, {},
                      display->cmdBack->mapTo(display, display->cmdBack->rect().center()));
    EXPECT_TRUE(display->isVisible());
    EXPECT_FALSE(main->isVisible());

    // Closing it unloads it; the reading stays on screen as it was.
    report->close();
    flushDeletes();
    EXPECT_EQ(owner->loadedReport(), nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(display->lblSunSign->text(), QStringLiteral("Aries"));
}

TEST_F(Report, ReadsAsTheFixtureForOneFullReading) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QString expected = QString::fromUtf8(fixture("report-anna-lindqvist.txt"))
                                 .replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(reportText(report), expected);
    // The insertion point stays at the end, nothing is selected, and the reader starts at the top.
    EXPECT_EQ(report->RTB->textCursor().position(), report->RTB->document()->characterCount() - 1);
    EXPECT_FALSE(report->RTB->textCursor().hasSelection());
    EXPECT_EQ(report->RTB->verticalScrollBar()->value(), 0);
}

TEST_F(Report, LabelsAreBoldBlackValuesWhiteHeadingsYellow) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QColor black(0, 0, 0), white(255, 255, 255), yellow(255, 255, 0);
    struct Case {
        const char* text;
        bool bold;
        std::optional<QColor> color;  // none: the box's own text color
    } cases[] = {
        {"Report Generated By https", false, std::nullopt},
        {"Name :- ", true, black},
        {"ANNA LINDQVIST", false, white},
        {"March/21/1980", false, white},
        {"Corresponding Rune Stone", true, yellow},  // the heading comes first
        {"Your Sun Sign :-", true, black},
        {"Aries", false, white},
        {"Corresponding Iching :-", true, black},
        {"Happiness (The Hollow Thunder)", false, white},
        {"Returning (Repeating Thunder)", false, white},
        {"Sun Sign Characteristics", true, yellow},
        {"Negative Traits :-", true, black},
    };
    for (const Case& c : cases) {
        const QTextCharFormat f = formatAt(report, QString::fromUtf8(c.text));
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, c.bold) << c.text;
        if (c.color) {
            EXPECT_EQ(f.foreground().color(), *c.color) << c.text;
        } else {
            EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush)) << c.text;
        }
    }
    // The closing line keeps the last value's format: plain white.
    const QTextBlock last = report->RTB->document()->lastBlock().previous();
    EXPECT_TRUE(last.text().startsWith(QStringLiteral("Report Generated By")));
    QTextCursor at(last);
    at.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(at.charFormat().foreground().color(), white);
    EXPECT_LT(at.charFormat().fontWeight(), QFont::Bold);
}

TEST_F(Report, EachOpeningComposesTheReadingAsItThenStands) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QString first = reportText(report);
    report->close();
    flushDeletes();

    // Again, unchanged: the same report, composed anew in a new window.
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    frmSave* again = owner->loadedReport();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(reportText(again), first);
    again->close();
    flushDeletes();

    // Text typed into a hexagram pane is part of the next report, with its line breaks.
    display->txtIching[2]->setPlainText(QStringLiteral("My own note\non two lines"));
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    again = owner->loadedReport();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(reportText(again).contains(QStringLiteral(
        "Corresponding Iching :-\r\nMy own note\r\non two lines\r\n\r\nRemoving Obstacles")));
    again->close();
    flushDeletes();

    // An empty value leaves its label followed directly by its two line breaks.
    display->lblNordicGod->setText(QString());
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    again = owner->loadedReport();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(reportText(again).contains(QStringLiteral("Nordic God :-\r\n\r\nKey Wards :-")));
    again->close();
    flushDeletes();

    // After Back and a second reading, the report shows the second reading only.
    display->cmdBack_Click();
    frmSave* second = openReport(QStringLiteral("BO"), 10, 10, 1975);
    ASSERT_NE(second, nullptr);
    const QString text = reportText(second);
    EXPECT_TRUE(
        text.contains(QStringLiteral("Name :- BO\r\n\r\nDate Of Birth :- October/10/1975")));
    EXPECT_TRUE(text.contains(QStringLiteral("Corresponding Rune Stone :-Tiwaz\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("ANNA")));
    EXPECT_FALSE(text.contains(QStringLiteral("Fehu")));
}

TEST_F(Report, SaveWritesTheReadingsInputsAndOpenBringsTheReadingBack) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QString path = dir.filePath(QStringLiteral("anna.vlm"));
    platform.savePaths.push_back(path);
    // The main window's entries are changed meanwhile: the file holds the reading's own inputs.
    main->txtName->setText(QStringLiteral("SOMEONE ELSE"));
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    const auto& save = platform.fileDialogs[0];
    EXPECT_EQ(save.kind, platform::ScriptedPlatform::FileDialogKind::Save);
    EXPECT_EQ(save.request.title, QStringLiteral("Kelvaro Velmora"));
    EXPECT_EQ(save.request.filter, QStringLiteral("Kelvaro Velmora | *.vlm"));
    EXPECT_EQ(save.request.defaultExtension, QStringLiteral("vlm"));
    EXPECT_EQ(fileBytes(path), fixture("anna-lindqvist.vlm"));
    EXPECT_TRUE(platform.messages.empty());  // success is silent
    EXPECT_TRUE(report->isVisible());        // and the window stays open

    // Cancelling the dialog writes nothing.
    QTest::mouseClick(report->cmdSave, Qt::LeftButton);
    EXPECT_EQ(platform.fileDialogs.size(), 2u);
    EXPECT_EQ(fileBytes(path), fixture("anna-lindqvist.vlm"));

    report->close();
    display->cmdBack_Click();
    flushDeletes();
    pickDate(1, 1, 1900);
    platform.openPaths.push_back(path);
    QTest::mouseClick(main->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(platform.fileDialogs.size(), 3u);
    const auto& open = platform.fileDialogs[2];
    EXPECT_EQ(open.kind, platform::ScriptedPlatform::FileDialogKind::Open);
    EXPECT_EQ(open.request.title, QStringLiteral("Select the source file"));
    EXPECT_EQ(open.request.filter, QStringLiteral("Kelvaro Velmora (*.vlm)|*.vlm"));
    // No extension added: "readingvlm" stays "readingvlm", which the check then accepts.
    EXPECT_EQ(open.request.defaultExtension, QString());
    EXPECT_EQ(main->txtName->text(), QStringLiteral("ANNA LINDQVIST"));
    EXPECT_EQ(main->cmbDate->currentText(), QStringLiteral("21"));
    EXPECT_EQ(main->cmbMonth->currentText(), QStringLiteral("March"));
    EXPECT_EQ(main->cmbYear->currentText(), QStringLiteral("1980"));
    display = owner->loadedDisplay();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->isVisible());
    EXPECT_EQ(owner->reading().Name, "ANNA LINDQVIST");
    EXPECT_EQ(display->lblCorrespondingRuneStone->text(), QStringLiteral("Fehu"));
    EXPECT_TRUE(fileBytes(path) == fixture("anna-lindqvist.vlm"));  // opening changes nothing
}

TEST_F(Report, WhateverSaveWritesOpenReadsBackWhole) {
    const int longest = main->txtName->maxLength();
    for (int length : {1, 4096, longest}) {
        SCOPED_TRACE(length);
        if (display) display->cmdBack_Click();
        flushDeletes();
        QString name(length, QLatin1Char('W'));
        if (length > 2) name[length / 2] = QLatin1Char(' ');
        frmSave* report = openReport(name, 31, 12, 2050);
        ASSERT_NE(report, nullptr);
        const QString path = dir.filePath(QStringLiteral("long.vlm"));
        platform.savePaths.push_back(path);
        report->cmdSave_Click();
        ASSERT_TRUE(platform.messages.empty());
        report->close();
        display->cmdBack_Click();
        flushDeletes();
        main->txtName->clear();
        pickDate(1, 1, 1900);
        platform.openPaths.push_back(path);
        main->cmdOpen_Click();
        EXPECT_EQ(main->txtName->text(), name);
        EXPECT_EQ(main->cmbDate->currentText(), QStringLiteral("31"));
        EXPECT_EQ(main->cmbMonth->currentText(), QStringLiteral("December"));
        EXPECT_EQ(main->cmbYear->currentText(), QStringLiteral("2050"));
        EXPECT_TRUE(platform.messages.empty());
        display = owner->loadedDisplay();
        ASSERT_NE(display, nullptr);
        EXPECT_EQ(owner->reading().Name, name.toStdString());
    }
}

TEST_F(Report, TheOpenCommandCopesWithEveryKindOfBadFile) {
    const QByteArray good = fixture("anna-lindqvist.vlm");
    const QList<QByteArray> goodLines = good.split('\n');  // each but the last ends in CR
    auto enc = [](const char* s) {
        QByteArray out;
        for (const char* p = s; *p; ++p) out.append(static_cast<char>(*p + 85));
        return out;
    };
    const QString none;  // the name box emptied: the generate command asks for a name
    struct Case {
        const char* what;
        QByteArray bytes;
        QString name;  // what the name box holds afterwards
        const char* day;
        const char* month;
        const char* year;
    };
    std::vector<Case> cases = {
        {"empty", "", none, "5", "May", "1960"},
        {"one line", goodLines[0] + '\n', QStringLiteral("ANNA LINDQVIST"), "5", "May", "1960"},
        {"two lines", goodLines[0] + '\n' + goodLines[1] + '\n', QStringLiteral("ANNA LINDQVIST"),
         "21", "May", "1960"},
        {"three lines", good.left(good.lastIndexOf('\n', good.size() - 2) + 1),
         QStringLiteral("ANNA LINDQVIST"), "21", "March", "1960"},
        {"extra lines", good + enc("X") + "\r\n" + enc("1") + "\r\n",
         QStringLiteral("ANNA LINDQVIST"), "21", "March", "1980"},
        {"LF only", QByteArray(good).replace("\r\n", "\n"), QStringLiteral("ANNA LINDQVIST"), "21",
         "March", "1980"},
        {"CR only", QByteArray(good).replace("\r\n", "\r"), QStringLiteral("ANNA LINDQVIST"), "21",
         "March", "1980"},
        {"no line ending", QByteArray(good).replace("\r\n", ""),
         QStringLiteral("ANNA LINDQVISTMARCH"), "5", "May", "1960"},
        {"50 MB single line", QByteArray(50 * 1024 * 1024, '\x96'), none, "5", "May", "1960"},
        {"NUL bytes", QByteArray("\0\0\x96\0\r\n", 6) + goodLines[1] + '\n', QStringLiteral("A"),
         "21", "May", "1960"},
        {"BOM", "\xEF\xBB\xBF" + good, QStringLiteral("FJANNA LINDQVIST"), "21", "March", "1980"},
    };
    QByteArray random(4096, '\0');
    std::uint32_t seed = 12345;
    for (char& c : random) {
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    cases.push_back({"random binary", random, QString(), nullptr, nullptr, nullptr});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (frmDisplay* d = owner->loadedDisplay()) d->cmdBack_Click();
        flushDeletes();
        main->txtName->setText(QStringLiteral("BEFORE"));
        pickDate(5, 5, 1960);
        const QString path = dir.filePath(QStringLiteral("bad.vlm"));
        ASSERT_TRUE(writeFile(path, c.bytes));
        platform.messages.clear();
        platform.openPaths.push_back(path);
        main->cmdOpen_Click();
        EXPECT_EQ(fileBytes(path), c.bytes);
        if (c.day == nullptr) continue;  // random bytes: only that it ends, and harms nothing
        EXPECT_EQ(main->txtName->text(), c.name);
        EXPECT_EQ(main->cmbDate->currentText(), QLatin1String(c.day));
        EXPECT_EQ(main->cmbMonth->currentText(), QLatin1String(c.month));
        EXPECT_EQ(main->cmbYear->currentText(), QLatin1String(c.year));
        if (c.name.isEmpty()) {
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});
            EXPECT_EQ(owner->loadedDisplay(), nullptr);
        } else {
            EXPECT_TRUE(platform.messages.empty());
            ASSERT_NE(owner->loadedDisplay(), nullptr);
            EXPECT_EQ(owner->reading().Name, c.name.toStdString());
        }
    }
}

TEST_F(Report, TheOpenCommandReadsOnlyPlainFilesWhoseNameEndsInVlm) {
    const QByteArray good = fixture("anna-lindqvist.vlm");
    // Things that are not plain files, under a reading file's name: like a file that cannot be
    // read, they give empty lines, and never make the program wait.
    const QString folder = dir.filePath(QStringLiteral("folder.vlm"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    ASSERT_TRUE(writeFile(target, good));
    const QString noDot = dir.filePath(QStringLiteral("readingvlm"));
    ASSERT_TRUE(writeFile(noDot, good));
    const QString capitals = dir.filePath(QStringLiteral("reading.VLM"));
    ASSERT_TRUE(writeFile(capitals, good));
    std::vector<std::pair<QString, QString>> cases = {
        {folder, QString()},
        {dir.filePath(QStringLiteral("missing.vlm")), QString()},
        {noDot, QStringLiteral("ANNA LINDQVIST")},
    };
#ifndef _WIN32
    // Windows' own pipes and devices are tried in tests/windows.
    const QString fifo = dir.filePath(QStringLiteral("fifo.vlm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.vlm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString linked = dir.filePath(QStringLiteral("linked.vlm"));
    ASSERT_TRUE(QFile::link(target, linked));
    cases.emplace_back(fifo, QString());
    cases.emplace_back(zero, QString());
    cases.emplace_back(linked, QStringLiteral("ANNA LINDQVIST"));  // a link to a plain file is fine
    if (::geteuid() != 0) {  // root reads whatever the permissions say
        const QString unreadable = dir.filePath(QStringLiteral("unreadable.vlm"));
        ASSERT_TRUE(writeFile(unreadable, good));
        ASSERT_TRUE(QFile::setPermissions(unreadable, QFile::WriteOwner));
        cases.emplace_back(unreadable, QString());
    }
#endif
    for (const auto& [path, name] : cases) {
        SCOPED_TRACE(path.toStdString());
        if (frmDisplay* d = owner->loadedDisplay()) d->cmdBack_Click();
        main->txtName->setText(QStringLiteral("BEFORE"));
        platform.messages.clear();
        platform.openPaths.push_back(path);
#ifndef _WIN32
        // Should the open wait for a writer on the pipe, a writer comes after a while and
        // releases it, so the test fails instead of hanging.
        std::atomic<bool> released{false};
        std::atomic<bool> done{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(50ms);
            if (done) return;
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                released = true;
                ::close(fd);
            }
        });
        main->cmdOpen_Click();
        done = true;
        watchdog.join();
        EXPECT_FALSE(released) << "the open command waited on a pipe";
#else
        main->cmdOpen_Click();
#endif
        EXPECT_EQ(main->txtName->text(), name);
        if (name.isEmpty()) {
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(fileBytes(target), good);

    // A name that does not end in "vlm", capitals included, is refused before anything is read.
    if (frmDisplay* d = owner->loadedDisplay()) d->cmdBack_Click();
    main->txtName->setText(QStringLiteral("BEFORE"));
    platform.messages.clear();
    platform.openPaths.push_back(capitals);
    main->cmdOpen_Click();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, QStringLiteral("Please Check The File."));
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.messages[0].title, QStringLiteral("Kelvaro Velmora"));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("BEFORE"));
    EXPECT_EQ(owner->loadedDisplay(), nullptr);

    // Cancelling the dialog does nothing at all.
    platform.messages.clear();
    main->cmdOpen_Click();
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(main->txtName->text(), QStringLiteral("BEFORE"));
}

#ifndef _WIN32
// While it lives, no file the program writes may grow past `bytes`, as on a full disk; the
// signal the system sends for it is ignored meanwhile. Both are put back after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signalBefore_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit small{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*signalBefore_)(int);
    rlimit before_{};
};
#endif

TEST_F(Report, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QByteArray old = "the previous reading, which must survive a failed save\r\n";
    const QString existing = dir.filePath(QStringLiteral("old.vlm"));
    ASSERT_TRUE(writeFile(existing, old));
    const QString folder = dir.filePath(QStringLiteral("folder.vlm"));
    ASSERT_TRUE(QDir().mkdir(folder));

    struct Case {
        const char* what;
        QString path;
        int sizeLimit = 0;  // none when 0
    };
    std::vector<Case> cases = {
        {"the target is a folder", folder},
        {"the folder is missing", dir.filePath(QStringLiteral("missing/x.vlm"))},
    };
#ifndef _WIN32
    // Windows' own ways to fail (a file another program holds open) are tried in tests/windows.
    cases.push_back(
        {"the folder cannot be written", QStringLiteral("/proc/kelvaro-velmora-test.vlm")});
    // The file system refuses to let any file grow past 10 bytes: the write fails part way.
    cases.push_back({"a write that fails part way", existing, 10});
    if (::geteuid() != 0) {  // root writes whatever the permissions say
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        ASSERT_TRUE(writeFile(locked + QStringLiteral("/old.vlm"), old));
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({"no write permission", locked + QStringLiteral("/old.vlm")});
    }
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool existed = QFileInfo(c.path).isFile();
        platform.messages.clear();
        platform.savePaths.push_back(c.path);
        {
#ifndef _WIN32
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(static_cast<rlim_t>(c.sizeLimit));
#endif
            report->cmdSave_Click();
        }
        ASSERT_EQ(platform.messages.size(), 1u);
        const auto& m = platform.messages[0];
        EXPECT_EQ(m.icon, MessageIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Kelvaro Velmora"));
        EXPECT_TRUE(m.text.contains(c.path)) << m.text.toStdString();
        EXPECT_GT(m.text.size(),
                  QStringLiteral("The reading could not be saved to this file:\n").size() +
                      c.path.size() + 4)
            << "the system's reason is given: " << m.text.toStdString();
        if (existed) {
            EXPECT_EQ(fileBytes(c.path), old);
        }
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.vlm")});
}

#ifndef _WIN32
// (The sync is watched through the POSIX handle it is given; Windows' is tried in tests/windows.)
// What the save's sync saw, for the sync a test puts in its place (a plain function, as the
// system's is).
struct SyncWitness {
    QString path;
    QByteArray old, fresh;
    int answer = 0;
    bool called = false;
    bool newContentInHand = false;  // the handle holds the whole new content
    bool oldFileInPlace = false;    // while the old file is still where it was
} syncWitness;

int witnessSync(int handle) {
    SyncWitness& w = syncWitness;
    w.called = true;
    struct stat st {};
    QByteArray inHand(w.fresh.size(), '\0');
    w.newContentInHand = ::fstat(handle, &st) == 0 && st.st_size == w.fresh.size() &&
                         ::pread(handle, inHand.data(), inHand.size(), 0) == inHand.size() &&
                         inHand == w.fresh;
    w.oldFileInPlace = fileBytes(w.path) == w.old;
    return w.answer;
}

// The system's sync can hardly be made to fail on purpose, so the save is given one that fails
// as a network file system, a FUSE file system or a full quota fails it, and one that watches
// when it is called.
TEST(SaveFile, SyncsTheNewFileBeforeItTakesTheOldOnesPlaceAndRefusesWhenSyncFails) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        int answer;
        std::optional<QString> reason;
    } cases[] = {
        {"the sync goes well", 0, std::nullopt},
        {"the sync fails", EIO, qt_error_string(EIO)},
        {"the quota is full at the sync", EDQUOT, qt_error_string(EDQUOT)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        syncWitness = {dir.filePath(QStringLiteral("reading.vlm")), "the old reading\r\n",
                       "the new reading\r\n", c.answer};
        ASSERT_TRUE(writeFile(syncWitness.path, syncWitness.old));
        EXPECT_EQ(readingfile::WriteWhole(syncWitness.path, syncWitness.fresh, witnessSync),
                  c.reason);
        EXPECT_TRUE(syncWitness.called);
        EXPECT_TRUE(syncWitness.newContentInHand);
        EXPECT_TRUE(syncWitness.oldFileInPlace);
        EXPECT_EQ(fileBytes(syncWitness.path), c.reason ? syncWitness.old : syncWitness.fresh);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("reading.vlm")});
    }
}
#endif

#ifdef _WIN32
// A Windows program has no PDF text reader at hand (pdftotext is a Linux program): there the
// printed pages are counted, and their text is read back in the Linux build only.
constexpr bool kReadsPrintedText = false;
#else
constexpr bool kReadsPrintedText = true;
#endif

// Prints through the scripted printer dialog into a PDF file and returns the PDF's text.
QString printToPdf(frmSave* report, platform::ScriptedPlatform& platform, const QString& pdf) {
    platform.onPrinterDialog = [pdf](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    report->cmdPrint_Click();
    if (!kReadsPrintedText) return {};
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForStarted(30000)) {
        ADD_FAILURE() << "pdftotext could not be started (" << pdftotext.errorString().toStdString()
                      << "): it comes with poppler-utils, which scripts/deps.sh installs";
        return {};
    }
    if (!pdftotext.waitForFinished(30000)) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The number of pages in a PDF file that Qt wrote.
int pdfPages(const QString& pdf) { return static_cast<int>(fileBytes(pdf).count("/Type /Page\n")); }

// A printed text with its spaces and line breaks squeezed to single spaces, and without the page
// number at the foot of each page (checked on the way).
QString squeezed(const QString& pdfText) {
    QStringList pages = pdfText.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    QString out;
    for (int i = 0; i < pages.size(); ++i) {
        QStringList lines = pages[i].trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last().trimmed(), QString::number(i + 1)) << "the foot of page " << i + 1;
        lines.removeLast();
        out += lines.join(QLatin1Char(' ')) + QLatin1Char(' ');
    }
    return out.simplified();
}

TEST_F(Report, PrintsTheWholeReportOrTheSelectionInPaperColors) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);

    // Nothing selected: the dialog opens with All, and the whole report is printed.
    const QString whole = printToPdf(report, platform, dir.filePath(QStringLiteral("all.pdf")));
    ASSERT_EQ(platform.printerDialogs, std::vector<bool>{false});
    EXPECT_GT(pdfPages(dir.filePath(QStringLiteral("all.pdf"))), 1);
    if (kReadsPrintedText) {
        const QString wholeText = squeezed(whole);
        EXPECT_TRUE(wholeText.startsWith(QStringLiteral(
            "Report Generated By https://www.kelvarovelmora.com Name :- ANNA LINDQVIST")))
            << wholeText.left(200).toStdString();
        EXPECT_TRUE(wholeText.endsWith(
            QStringLiteral("Report Generated By https://www.kelvarovelmora.com")));
        EXPECT_TRUE(wholeText.contains(QStringLiteral("Nordic God :-Aesir")));
        EXPECT_TRUE(wholeText.contains(QStringLiteral("Sun Sign Characteristics Element :-Fire")));
    }

    // With a selection, the dialog opens with the selection chosen and only that is printed.
    QTextCursor sel = report->RTB->document()->find(QStringLiteral("Nordic God :-Aesir"));
    ASSERT_FALSE(sel.isNull());
    report->RTB->setTextCursor(sel);
    const QString part = printToPdf(report, platform, dir.filePath(QStringLiteral("sel.pdf")));
    EXPECT_EQ(platform.printerDialogs, (std::vector<bool>{false, true}));
    EXPECT_EQ(pdfPages(dir.filePath(QStringLiteral("sel.pdf"))), 1);
    if (kReadsPrintedText) {
        EXPECT_EQ(squeezed(part), QStringLiteral("Nordic God :-Aesir"));
    }

    // The user may still choose All in the dialog: then all is printed.
    platform.onPrinterDialog = [&](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("all2.pdf")));
        printer.setPrintRange(QPrinter::AllPages);
        return true;
    };
    report->cmdPrint_Click();
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("all2.pdf"))).size(),
              QFileInfo(dir.filePath(QStringLiteral("sel.pdf"))).size());

    // Cancelling the dialog prints nothing.
    platform.onPrinterDialog = {};
    report->cmdPrint_Click();
    EXPECT_EQ(platform.printerDialogs.size(), 4u);
    EXPECT_TRUE(platform.messages.empty());

    // On paper no text is white or yellow: values are dark green, headings dark amber.
    const auto paper = report::PaperDocument(*report->RTB, false);
    std::set<QRgb> colors;
    for (QTextBlock b = paper->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                colors.insert(f.foreground().color().rgb());
        }
    }
    EXPECT_EQ(colors, (std::set<QRgb>{qRgb(0, 0, 0), qRgb(0, 100, 0), qRgb(120, 72, 0)}));
    EXPECT_EQ(paper->toPlainText(), report->RTB->toPlainText());
    // The report on screen keeps its own colors.
    EXPECT_EQ(formatAt(report, QStringLiteral("Aesir")).foreground().color(),
              QColor(255, 255, 255));
}

const QString kSite = QStringLiteral("https://www.kelvarovelmora.com");

// Prints through the scripted printer dialog into `file`; `choose` sets the printer up further,
// as the user would in the dialog.
void printInto(frmSave* report, platform::ScriptedPlatform& platform, const QString& file,
               const std::function<void(QPrinter&)>& choose = {}) {
    platform.onPrinterDialog = [file, choose](QPrinter& printer, bool) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        if (choose) choose(printer);
        return true;
    };
    report->cmdPrint_Click();
}

// The addresses of a PDF's link annotations, in the order they were written. Qt writes every
// object of a PDF plainly, so they are read straight from the file; objects packed into streams
// could not be counted this way, so a PDF that has any fails.
QStringList linkAddresses(const QString& pdf) {
    const QString text = QString::fromLatin1(fileBytes(pdf));
    EXPECT_TRUE(text.startsWith(QStringLiteral("%PDF"))) << pdf.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("/ObjStm"))) << "objects packed into streams";
    static const QRegularExpression link(QStringLiteral(R"(/Subtype\s*/Link\b(.*?)endobj)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression uri(QStringLiteral(R"(/URI\s*\(([^)]*)\))"));
    QStringList out;
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch address = uri.match(it.next().captured(1));
        out << (address.hasMatch() ? address.captured(1) : QStringLiteral("(no address)"));
    }
    return out;
}

struct PrintedLine {
    QString text;  // its words, one space between
    double top;    // in points from the top of the page
};

// The lines printed on each page of a PDF, from the top down, as pdftotext reads them; without
// the page number at each page's foot (checked on the way).
std::vector<std::vector<PrintedLine>> printedLines(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForStarted(30000) || !pdftotext.waitForFinished(30000)) {
        ADD_FAILURE() << "pdftotext did not run (" << pdftotext.errorString().toStdString()
                      << "): it comes with poppler-utils, which scripts/deps.sh installs";
        return {};
    }
    std::vector<std::vector<PrintedLine>> pages;
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") {
            pages.emplace_back();
        } else if (xml.name() == u"line" && !pages.empty()) {
            pages.back().push_back({{}, xml.attributes().value(QStringLiteral("yMin")).toDouble()});
        } else if (xml.name() == u"word" && !pages.empty() && !pages.back().empty()) {
            QString& line = pages.back().back().text;
            if (!line.isEmpty()) line += QLatin1Char(' ');
            // The printed fonts join some letters, "fi" for one; they are read back apart.
            line += xml.readElementText().normalized(QString::NormalizationForm_KC);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto& lines = pages[i];
        std::stable_sort(lines.begin(), lines.end(),
                         [](const PrintedLine& a, const PrintedLine& b) { return a.top < b.top; });
        if (lines.empty() || lines.back().text != QString::number(i + 1)) {
            ADD_FAILURE() << "page " << i + 1 << " has no number at its foot";
            continue;
        }
        lines.pop_back();
    }
    return pages;
}

// The report's paragraphs: its lines of text between empty lines, each paragraph's lines joined
// by single spaces, as a printed page reads them.
QStringList paragraphs(const frmSave* report) {
    QStringList out;
    static const QRegularExpression emptyLine(QStringLiteral("\n\\s*\n"));
    for (const QString& p : report->RTB->toPlainText().split(emptyLine)) {
        if (!p.trimmed().isEmpty()) out << p.simplified();
    }
    return out;
}

TEST_F(Report, PrintedPagesBreakBetweenParagraphsAndCarryOnlyTheReportsTwoLinks) {
#ifdef _WIN32
    GTEST_SKIP() << "the printed lines are read with pdftotext, a Linux program";
#endif
    struct Case {
        const char* sign;
        int day, month;
    } cases[] = {
        // Before, Aries, Cancer and Virgo each had a page beginning with an empty line; Leo and
        // Capricorn ended on a page of two lines.
        {"Aries", 21, 3}, {"Cancer", 5, 7}, {"Leo", 5, 8}, {"Virgo", 5, 9}, {"Capricorn", 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        frmSave* report = openReport(QStringLiteral("ANNA LINDQVIST"), c.day, c.month, 1980);
        ASSERT_NE(report, nullptr);
        ASSERT_EQ(display->lblSunSign->text(), QLatin1String(c.sign));
        const QString pdf = dir.filePath(QLatin1String(c.sign) + QStringLiteral(".pdf"));
        printInto(report, platform, pdf);

        // The two links the report shows, its first and its last line; no other text is a link.
        EXPECT_EQ(linkAddresses(pdf), QStringList({kSite, kSite}));

        // What leads into a paragraph: the two headings, the I Ching labels with the titles
        // below them, and the second hexagram's title.
        const QStringList texts = paragraphs(report);
        QStringList leadIns = {QStringLiteral("Corresponding Rune Stone"),
                               QStringLiteral("Sun Sign Characteristics")};
        for (const QString& p : texts) {
            if (p.startsWith(QStringLiteral("Corresponding Iching :-"))) leadIns << p;
        }
        for (QPlainTextEdit* pane : display->txtIching) {
            leadIns << pane->toPlainText().section(QLatin1Char('\n'), 0, 0).simplified();
        }

        const auto pages = printedLines(pdf);
        ASSERT_GE(pages.size(), 2u);
        ASSERT_FALSE(pages[0].empty());
        const double top = pages[0].front().top;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            ASSERT_FALSE(pages[i].empty());
            // An empty line at the top would put the first text a line lower.
            EXPECT_NEAR(pages[i].front().top, top, 1.0) << "the page begins with an empty line";
            const QString first = pages[i].front().text;
            const QString last = pages[i].back().text;
            if (i > 0) {
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                        [&](const QString& p) { return p.startsWith(first); }))
                    << "the page begins inside a paragraph: " << first.toStdString();
            }
            if (i + 1 < pages.size()) {
                QStringList ending;
                for (const QString& p : texts) {
                    if (p.endsWith(last)) ending << p;
                }
                EXPECT_FALSE(ending.isEmpty())
                    << "the page ends inside a paragraph: " << last.toStdString();
                for (const QString& p : ending) {
                    EXPECT_FALSE(leadIns.contains(p))
                        << "the page ends with what leads into the next: " << p.toStdString();
                }
            }
        }
        EXPECT_GE(pages.back().size(), 3u) << "the last page holds a stray line or two";

        report->close();
        display->cmdBack_Click();
        flushDeletes();
    }
}

TEST_F(Report, APrintedSelectionLinksWhatItShowsAndNothingElse) {
#ifdef _WIN32
    GTEST_SKIP() << "the link areas are counted where the report's first line holds the whole "
                    "address; with Wine's font metrics the line breaks inside it";
#endif
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    QTextDocument* doc = report->RTB->document();
    auto last = [doc](const QString& text) {
        return doc->find(text, doc->characterCount() - 1, QTextDocument::FindBackward);
    };
    // An address with a bracket, as might be typed: the PDF keeps addresses in brackets.
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("see www.example.org/a(b"));
    const QString typed = QStringLiteral("http://www.example.org/a%28b");
    QTextCursor all(doc);
    all.select(QTextCursor::Document);
    const QString opening = QStringLiteral("Report Generated By https://www.kelvarovelmora.com");
    struct Case {
        const char* what;
        QTextCursor selection;
        QStringList links;
    } cases[] = {
        {"a field", doc->find(QStringLiteral("Nordic God :-Aesir")), {}},
        {"the first line", doc->find(opening), {kSite}},
        {"the last line", last(opening), {kSite}},
        {"everything", all, {kSite, kSite, typed}},
        {"the typed address", doc->find(QStringLiteral("see www.example.org/a(b")), {typed}},
        // Cut short, an address is a link to what the selection shows of it, or no link at all.
        {"the address from www on",
         doc->find(QStringLiteral("www.kelvarovelmora.com")),
         {QStringLiteral("http://www.kelvarovelmora.com")}},
        {"the end of the address", doc->find(QStringLiteral("velmora.com")), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.selection.hasSelection());
        report->RTB->setTextCursor(c.selection);
        const QString pdf = dir.filePath(QStringLiteral("selection.pdf"));
        printInto(report, platform, pdf);
        EXPECT_EQ(platform.printerDialogs.back(), true);
        EXPECT_EQ(linkAddresses(pdf), c.links);
    }
}

// A print engine that keeps the properties it is given and prints nothing: it stands for the
// engine of a CUPS printer, which this machine need not have.
class KeepingPrintEngine : public QPrintEngine {
public:
    void setProperty(PrintEnginePropertyKey key, const QVariant& value) override {
        properties[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override { return properties.value(key); }
    bool newPage() override { return false; }
    bool abort() override { return true; }
    int metric(QPaintDevice::PaintDeviceMetric) const override { return 0; }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

    QMap<PrintEnginePropertyKey, QVariant> properties;
};

// A printer that takes the engines it is given.
class EnginePrinter : public QPrinter {
public:
    using QPrinter::setEngines;
};

QStringList strings(const std::vector<const char*>& texts) {
    QStringList out;
    for (const char* t : texts) out << QString::fromUtf8(t);
    return out;
}

TEST_F(Report, PrintsEveryPageWhateverPagesThePrinterWasSetTo) {
#ifdef _WIN32
    GTEST_SKIP() << "the printed pages are read with pdftotext, a Linux program";
#endif
    frmSave* report = openReport(QStringLiteral("ANNA LINDQVIST"), 5, 8, 1980);
    ASSERT_NE(report, nullptr);
    const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
    printInto(report, platform, whole);
    const std::size_t pages = printedLines(whole).size();
    ASSERT_GE(pages, 2u);

    const QString second = dir.filePath(QStringLiteral("second.pdf"));
    printInto(report, platform, second, [](QPrinter& printer) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 2);
    });
    EXPECT_EQ(printedLines(second).size(), pages);

    // A range bound for a CUPS print server goes too, and only that of its options.
    const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    for (const QPrinter::PrintRange range : {QPrinter::PageRange, QPrinter::Selection}) {
        EnginePrinter printer;
        auto engine = std::make_unique<KeepingPrintEngine>();
        printer.setEngines(engine.get(), nullptr);
        engine->setProperty(kCupsOptions, strings({"page-ranges", "2", "media", "A4", "page-set",
                                                   "odd", "sides", "one-sided"}));
        printer.setPrintRange(range);
        printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2")));
        report::PrintEveryPage(printer);
        EXPECT_EQ(printer.printRange(),
                  range == QPrinter::Selection ? QPrinter::Selection : QPrinter::AllPages);
        EXPECT_TRUE(printer.pageRanges().isEmpty());
        EXPECT_EQ(engine->properties.value(kCupsOptions).toStringList(),
                  strings({"media", "A4", "sides", "one-sided"}));
    }
}

TEST_F(Report, APrintThatFailsLeavesNoFileBehindAndSaysNothing) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    const QByteArray old = "an earlier print, which a failed print leaves as it was\n";
    const QString existing = dir.filePath(QStringLiteral("old.pdf"));
    ASSERT_TRUE(writeFile(existing, old));
    const QString replaced = dir.filePath(QStringLiteral("replaced.pdf"));
    ASSERT_TRUE(writeFile(replaced, old));
    const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkdir(folder));

    struct Case {
        const char* what;
        QString path;
        bool prints;
        int sizeLimit = 0;  // none when 0
    };
    std::vector<Case> cases = {
        {"a new file", dir.filePath(QStringLiteral("new.pdf")), true},
        {"an old file replaced", replaced, true},
        {"the target is a folder", folder, false},
        {"the folder is missing", dir.filePath(QStringLiteral("missing/x.pdf")), false},
    };
#ifndef _WIN32
    // A full disk is made with a file-size limit, which Windows does not have.
    cases.push_back(
        {"the folder cannot be written", QStringLiteral("/proc/kelvaro-velmora-test.pdf"), false});
    // The disk fills up part way through the printing.
    cases.push_back(
        {"a full disk, a new file", dir.filePath(QStringLiteral("full.pdf")), false, 16 * 1024});
    cases.push_back({"a full disk, an old file", existing, false, 16 * 1024});
    if (::geteuid() != 0) {  // root writes whatever the permissions say
        const QString locked = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkdir(locked));
        ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        cases.push_back({"no write permission", locked + QStringLiteral("/x.pdf"), false});
    }
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const bool existed = QFileInfo::exists(c.path);
        const QByteArray was = fileBytes(c.path);
        {
#ifndef _WIN32
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) limit.emplace(static_cast<rlim_t>(c.sizeLimit));
#endif
            printInto(report, platform, c.path);
        }
        EXPECT_TRUE(platform.messages.empty());
        QStringList expected = before;
        if (c.prints) {
            const QByteArray pdf = fileBytes(c.path);
            EXPECT_TRUE(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
            if (!existed) expected << QFileInfo(c.path).fileName();
        } else if (QFileInfo(c.path).isFile()) {
            EXPECT_TRUE(existed) << "a file is left behind";
            EXPECT_TRUE(fileBytes(c.path) == was) << "the file that was there has changed";
        } else if (!existed) {
            EXPECT_FALSE(QFileInfo::exists(c.path));
        }
        expected.sort();
        EXPECT_EQ(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            expected);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(PrinterDialog, OffersAllAndTheSelectionButNoChoiceOfPages) {
#ifdef _WIN32
    GTEST_SKIP() << "these are the controls of Qt's own printer dialog; Windows shows its own";
#endif
    struct Case {
        const char* what;
        bool selectionOffered;
        QPrinter::PrintRange carried;
        std::vector<const char*> usable;  // the page choice's controls that can be chosen
        const char* chosen;
    } cases[] = {
        {"nothing selected", false, QPrinter::AllPages, {"printAll"}, "printAll"},
        {"text selected",
         true,
         QPrinter::Selection,
         {"printAll", "printSelection"},
         "printSelection"},
        {"a printer set to pages 2 to 2", false, QPrinter::PageRange, {"printAll"}, "printAll"},
        {"the same, text selected",
         true,
         QPrinter::PageRange,
         {"printAll", "printSelection"},
         "printAll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        printer.setPrintRange(c.carried);
        if (c.carried == QPrinter::PageRange) printer.setFromTo(2, 2);
        platform::PrinterDialog dialog(&printer, c.selectionOffered, nullptr);
        // Shown offscreen, never run: the dialog sets its controls up each time it is shown.
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE("showing " + std::to_string(showing));
            dialog.show();
            auto* all = dialog.findChild<QAbstractButton*>(QStringLiteral("printAll"));
            ASSERT_NE(all, nullptr) << "Qt's own printer dialog";
            // The group of the page choice, as it shows when the dialog's options are opened.
            QWidget* group = all->parentWidget();
            QStringList usable;
            for (QWidget* w : group->findChildren<QWidget*>()) {
                if (w->isVisibleTo(group) && w->isEnabled()) usable << w->objectName();
            }
            usable.sort();
            EXPECT_EQ(usable, strings(c.usable));
            auto* chosen = dialog.findChild<QAbstractButton*>(QLatin1String(c.chosen));
            ASSERT_NE(chosen, nullptr);
            EXPECT_TRUE(chosen->isChecked());
            dialog.hide();
        }
        dialog.show();
        dialog.accept();  // what pressing Print hands to the printer
        EXPECT_EQ(printer.printRange(), QLatin1String(c.chosen) == u"printAll"
                                            ? QPrinter::AllPages
                                            : QPrinter::Selection);
        EXPECT_TRUE(printer.pageRanges().isEmpty());
    }
}

TEST_F(Report, ALeftPressOnALinkOpensItOnceAndNothingElseDoes) {
    frmSave* report = openReport();
    ASSERT_NE(report, nullptr);
    QWidget* view = report->RTB->viewport();
    const QPoint link = pointOf(report, QStringLiteral("kelvarovelmora.com"));
    const QPoint plain = pointOf(report, QStringLiteral("Nordic God"));
    const QUrl site(QStringLiteral("https://www.kelvarovelmora.com"));

    QTest::mouseClick(view, Qt::RightButton, {}, link);
    QTest::mouseClick(view, Qt::LeftButton, {}, plain);
    EXPECT_TRUE(platform.openedAddresses.empty());
    // A drag that starts elsewhere and ends on the link opens nothing.
    QTest::mousePress(view, Qt::LeftButton, {}, plain);
    QTest::mouseMove(view, link);
    QTest::mouseRelease(view, Qt::LeftButton, {}, link);
    EXPECT_TRUE(platform.openedAddresses.empty());

    // The link opens on the press of the left button, once.
    QTest::mousePress(view, Qt::LeftButton, {}, link);
    EXPECT_EQ(platform.openedAddresses, std::vector<QUrl>{site});
    QTest::mouseRelease(view, Qt::LeftButton, {}, link);
    EXPECT_EQ(platform.openedAddresses.size(), 1u);

    // Any address the box holds is a link; one that is not a web or mail address is plain text.
    QTextCursor end(report->RTB->document());
    end.movePosition(QTextCursor::End);
    end.insertText(
        QStringLiteral("see www.example.org or file:///etc/passwd or javascript:alert(1)"));
    platform.openedAddresses.clear();
    for (const char* text : {"file:///etc/passwd", "javascript:alert"}) {
        QTest::mousePress(view, Qt::LeftButton, {}, pointOf(report, QLatin1String(text)));
        QTest::mouseRelease(view, Qt::LeftButton, {}, pointOf(report, QLatin1String(text)));
    }
    modRTB::OpenLink(platform, QStringLiteral("file:///etc/passwd"));
    modRTB::OpenLink(platform, QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(platform.openedAddresses.empty());
    QTest::mousePress(view, Qt::LeftButton, {}, pointOf(report, QStringLiteral("example.org")));
    EXPECT_EQ(platform.openedAddresses,
              std::vector<QUrl>{QUrl(QStringLiteral("http://www.example.org"))});

    // Closed and opened again, a press opens the page once, not twice.
    report->close();
    flushDeletes();
    QTest::mouseClick(display->cmdPrint, Qt::LeftButton);
    report = owner->loadedReport();
    ASSERT_NE(report, nullptr);
    platform.openedAddresses.clear();
    QTest::mousePress(report->RTB->viewport(), Qt::LeftButton, {},
                      pointOf(report, QStringLiteral("kelvarovelmora.com")));
    EXPECT_EQ(platform.openedAddresses, std::vector<QUrl>{site});
}

}  // namespace

TEST_F(Report, AHexagramPaneHoldsItsBoundHoweverTextArrivesAndFullPanesStillMakeAReport) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    const int bound = ui::kPaneTextBound;
    const QString full = QString(QStringLiteral("Full to the bound. ")).repeated(bound).left(bound);
    QPlainTextEdit* pane = d->txtIching[2];
    auto accessible = [pane] { return QAccessible::queryAccessibleInterface(pane); };
    struct Road {
        const char* name;
        std::function<void()> arrive;
    } roads[] = {
        {"typed", [&] { QTest::keyClicks(pane, QStringLiteral("xyz")); }},
        {"pasted",
         [&] {
             QGuiApplication::clipboard()->setText(QString(3 * bound, QChar(u'p')));
             QTest::keyClick(pane, Qt::Key_V, Qt::ControlModifier);
         }},
        {"accessibility insert",
         [&] {
             accessible()->editableTextInterface()->insertText(5, QString(bound, QChar(u'i')));
         }},
        {"accessibility replace",
         [&] {
             accessible()->editableTextInterface()->replaceText(0, bound, QString(2 * bound, u'r'));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        pane->setPlainText(full.left(bound - 2));
        pane->moveCursor(QTextCursor::End);
        pane->setFocus();
        road.arrive();
        EXPECT_EQ(pane->document()->characterCount() - 1, bound);
    }
    // What came last is cut, what was there stays.
    pane->setPlainText(full.left(bound - 2));
    pane->moveCursor(QTextCursor::Start);
    QTest::keyClicks(pane, QStringLiteral("abc"));
    EXPECT_EQ(pane->toPlainText(), QStringLiteral("ab") + full.left(bound - 2));
    // Read-only panes are the program's to fill and have no bound of their own.
    EXPECT_FALSE(d->txtAboutYourRuneStone->property("kvTextBound").isValid());

    for (QPlainTextEdit* p : d->txtIching) p->setPlainText(full);
    QTest::mouseClick(d->cmdPrint, Qt::LeftButton);
    const frmSave* report = owner->loadedReport();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->RTB->toPlainText().count(full), 4);
}
