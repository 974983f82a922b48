#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "forms/frmmain.h"
#include "guifixture.h"
#include "platform/readingfileio.h"
#include "testfiles.h"

namespace {

using namespace std::chrono_literals;

std::wstring native(const QString& path) { return QDir::toNativeSeparators(path).toStdWString(); }

// A handle another program holds on a file, shared as it chooses.
class Held {
public:
    Held(const QString& path, DWORD access, DWORD share)
        : handle_(CreateFileW(native(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Held() {
        if (ok()) CloseHandle(handle_);
    }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

// A pipe with a server waiting at the other end: a client that opened it and read would wait
// for as long as the server chose. While `run` goes on, the server answers after a while, so a
// reader that waits is released and the test fails instead of hanging; the answer tells whether
// anything had to be released.
class WaitingPipe {
public:
    WaitingPipe()
        : name_(QStringLiteral("\\\\.\\pipe\\kelvaro-velmora-test-") +
                QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".vlm")),
          handle_(CreateNamedPipeW(native(name_).c_str(), PIPE_ACCESS_DUPLEX,
                                   PIPE_TYPE_BYTE | PIPE_WAIT, 4, 4096, 4096, 0, nullptr)) {}
    ~WaitingPipe() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
    QString name() const { return name_; }

    bool releasedDuring(const std::function<void()>& run) {
        std::atomic<bool> done{false};
        std::atomic<bool> released{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 100 && !done; ++i) std::this_thread::sleep_for(50ms);
            if (done) return;
            // Only a connected client can be written to: one that opened the pipe and waits.
            DWORD written = 0;
            if (WriteFile(handle_, "x", 1, &written, nullptr)) released = true;
        });
        run();
        done = true;
        watchdog.join();
        return released;
    }

private:
    QString name_;
    HANDLE handle_;
};

TEST(ReadStart, ReadsOnlyAFileOnDiskAndNoMoreThanAsked) {
    QTemporaryDir dir;
    const QByteArray good = fixture("anna-lindqvist.vlm");
    ASSERT_FALSE(good.isEmpty());
    const QString plain = dir.filePath(QStringLiteral("plain.vlm"));
    ASSERT_TRUE(writeFile(plain, good));
    const QString big = dir.filePath(QStringLiteral("big.vlm"));
    ASSERT_TRUE(writeFile(big, QByteArray(3 << 20, 'x')));
    const QString folder = dir.filePath(QStringLiteral("folder.vlm"));
    ASSERT_TRUE(QDir().mkdir(folder));
    WaitingPipe pipe;
    ASSERT_TRUE(pipe.ok());

    struct Case {
        QString path;
        qint64 limit;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {plain, 9000, good},
        {plain, 5, good.left(5)},
        {big, 9000, QByteArray(9000, 'x')},
        {big, 2 << 20, QByteArray(2 << 20, 'x')},  // more than one read's worth
        {folder, 9000, std::nullopt},
        {dir.filePath(QStringLiteral("missing.vlm")), 9000, std::nullopt},
        // Devices, also under a reading file's name.
        {QStringLiteral("NUL"), 9000, std::nullopt},
        {dir.filePath(QStringLiteral("nul.vlm")), 9000, std::nullopt},
        {QStringLiteral("\\\\.\\NUL"), 9000, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(readingfile::ReadStart(c.path, c.limit), c.expected);
    }
    std::optional<QByteArray> fromPipe;
    EXPECT_FALSE(pipe.releasedDuring([&] { fromPipe = readingfile::ReadStart(pipe.name(), 9000); }))
        << "the reader waited on a pipe";
    EXPECT_EQ(fromPipe, std::nullopt);
}

TEST(ReadStart, AsksForNothingButReading) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reading.vlm"));
    const QByteArray good = fixture("anna-lindqvist.vlm");
    ASSERT_TRUE(writeFile(path, good));
    {
        // Another program lets others read but not write: reading still works, since the open
        // command never asks to write.
        Held other(path, GENERIC_READ, FILE_SHARE_READ);
        ASSERT_TRUE(other.ok());
        EXPECT_EQ(readingfile::ReadStart(path, 9000), good);
    }
    {
        // Another program is writing it and lets others read and write.
        Held other(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
        ASSERT_TRUE(other.ok());
        EXPECT_EQ(readingfile::ReadStart(path, 9000), good);
    }
    {
        // Another program shares it with no one: it cannot be read, and nothing waits.
        Held other(path, GENERIC_READ, 0);
        ASSERT_TRUE(other.ok());
        EXPECT_EQ(readingfile::ReadStart(path, 9000), std::nullopt);
    }
}

// The main window's open command on things that are no reading file on disk: like a file that
// cannot be read, they give empty lines, and the program never waits on them.
class OpenCommand : public GuiTest {};

TEST_F(OpenCommand, NeverWaitsOnAPipeOrADevice) {
    QTemporaryDir dir;
    WaitingPipe pipe;
    ASSERT_TRUE(pipe.ok());
    const QString device = dir.filePath(QStringLiteral("nul.vlm"));
    for (const QString& path : {pipe.name(), device}) {
        SCOPED_TRACE(path.toStdString());
        main->txtName->setText(QStringLiteral("BEFORE"));
        platform.messages.clear();
        platform.openPaths.push_back(path);
        EXPECT_FALSE(pipe.releasedDuring([&] { main->cmdOpen_Click(); }))
            << "the open command waited on a pipe";
        EXPECT_EQ(main->txtName->text(), QString());
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});
    }
}

TEST(WriteWhole, AFileAnotherProgramHoldsKeepsItsOldContent) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.vlm"));
    const QByteArray old = "the previous reading, which must survive a failed save\r\n";
    ASSERT_TRUE(writeFile(path, old));
    {
        // Open elsewhere for reading, shared for reading only: it can be neither written nor
        // replaced meanwhile.
        Held other(path, GENERIC_READ, FILE_SHARE_READ);
        ASSERT_TRUE(other.ok());
        const std::optional<QString> reason = readingfile::WriteWhole(path, "new\r\n");
        ASSERT_TRUE(reason.has_value());
        EXPECT_FALSE(reason->isEmpty());
    }
    EXPECT_EQ(fileBytes(path), old);
    // Nothing half-written is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("old.vlm")});

    // Once it is let go, the save replaces it whole.
    EXPECT_EQ(readingfile::WriteWhole(path, "new\r\n"), std::nullopt);
    EXPECT_EQ(fileBytes(path), QByteArray("new\r\n"));
}

// What the save's sync was given, for a sync that a test puts in the system's place.
struct SyncWitness {
    QString path;
    QByteArray old;
    qsizetype freshSize = 0;
    int answer = 0;
    bool called = false;
    qint64 sizeInHand = -1;       // the size of the file the handle is open on
    bool oldFileInPlace = false;  // while the old file is still where it was
} syncWitness;

int witnessSync(int handle) {
    SyncWitness& w = syncWitness;
    w.called = true;
    LARGE_INTEGER size{};
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    if (handle >= 0 && file != INVALID_HANDLE_VALUE && GetFileSizeEx(file, &size)) {
        w.sizeInHand = size.QuadPart;
    }
    w.oldFileInPlace = fileBytes(w.path) == w.old;
    return w.answer;
}

TEST(WriteWhole, SyncsTheNewFileBeforeItTakesTheOldOnesPlaceAndRefusesWhenSyncFails) {
    QTemporaryDir dir;
    const QByteArray fresh = "the new reading\r\n";
    for (const int answer : {0, EIO}) {
        SCOPED_TRACE(answer);
        syncWitness = {dir.filePath(QStringLiteral("reading.vlm")), "the old reading\r\n",
                       fresh.size(), answer};
        ASSERT_TRUE(writeFile(syncWitness.path, syncWitness.old));
        const std::optional<QString> reason =
            readingfile::WriteWhole(syncWitness.path, fresh, witnessSync);
        EXPECT_EQ(reason.has_value(), answer != 0);
        EXPECT_TRUE(syncWitness.called);
        EXPECT_EQ(syncWitness.sizeInHand, fresh.size()) << "the sync had the new file in hand";
        EXPECT_TRUE(syncWitness.oldFileInPlace);
        EXPECT_EQ(fileBytes(syncWitness.path), answer ? syncWitness.old : fresh);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("reading.vlm")});
    }
}

}  // namespace
