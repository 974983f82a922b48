#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Whether a process holds the lock on the file at `path`: a lock file can exist with no lock on
// it, so only the system's answer counts.
bool lockHeld(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// What earlier versions left beside the lock.
QStringList setAsides(const QString& folder) {
    return QDir(folder).entryList(
        {QStringLiteral("kelvaro-velmora.lock.set-aside-*")},
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Copies of the program started as real processes. Each test has its own home and runtime
// folder, so it never meets a copy that a person is running, nor touches their files.
class Copies : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        home = root.filePath(QStringLiteral("home"));
        runtime = root.filePath(QStringLiteral("run"));
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.remove(QStringLiteral("XDG_CACHE_HOME"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void TearDown() override {
        for (auto& p : processes) {
            if (p->state() != QProcess::NotRunning) {
                p->closeWriteChannel();
                if (!p->waitForFinished(10000)) p->kill();
                p->waitForFinished(10000);
            }
        }
        processes.clear();
    }

    QProcess* start(const char* program) {
        processes.push_back(std::make_unique<QProcess>());
        QProcess* p = processes.back().get();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QString::fromUtf8(program), {});
        EXPECT_TRUE(p->waitForStarted(10000));
        return p;
    }

    // The probe's verdict: "window" or "refused".
    static QString verdict(QProcess* p) {
        while (!p->canReadLine()) {
            if (!p->waitForReadyRead(30000)) return QStringLiteral("no answer");
        }
        return QString::fromUtf8(p->readLine()).trimmed();
    }

    // Starts `count` probes together and returns their verdicts.
    QStringList startTogether(int count) {
        std::vector<QProcess*> started;
        for (int i = 0; i < count; ++i) started.push_back(start(KV_PROBE));
        QStringList out;
        for (QProcess* p : started) out << verdict(p);
        return out;
    }

    QString lockPath() const { return runtime + QStringLiteral("/kelvaro-velmora.lock"); }

    // Ends every copy and starts the next case from an empty home and runtime folder.
    void freshFolders() {
        TearDown();
        root.remove();
        ASSERT_TRUE(QDir().mkpath(root.path()));
        SetUp();
    }

    QTemporaryDir root;
    QString home, runtime;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(Copies, TheSecondIsRefusedAndEndsWhileTheFirstRunsOn) {
    QProcess* first = start(KV_PROBE);
    ASSERT_EQ(verdict(first), QStringLiteral("window"));
    QProcess* second = start(KV_PROBE);
    EXPECT_EQ(verdict(second), QStringLiteral("refused"));
    EXPECT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(Copies, TheRealProgramHoldsTheSameLock) {
    QProcess* program = start(KV_PROGRAM);
    for (int i = 0; i < 300 && !lockHeld(lockPath()); ++i) program->waitForFinished(100);
    ASSERT_TRUE(lockHeld(lockPath()));
    ASSERT_EQ(program->state(), QProcess::Running);
    EXPECT_EQ(verdict(start(KV_PROBE)), QStringLiteral("refused"));
    program->kill();
}

// Only a live copy blocks a start; whatever else lies where the lock belongs is cleared away (a
// folder only when it is empty), no file elsewhere is changed through it, and nothing is left
// beside the lock.
TEST_F(Copies, NothingButALiveCopyBlocksAStart) {
    const QByteArray precious = "someone else's file, which must stay as it is\n";
    struct Case {
        const char* what;
        std::function<void(Copies&)> prepare;
        const char* expected;
    } cases[] = {
        {"nothing", [](Copies&) {}, "window"},
        {"a dead copy's lock",
         [](Copies& t) {
             QProcess* dead = t.start(KV_PROBE);
             ASSERT_EQ(verdict(dead), QStringLiteral("window"));
             dead->kill();
             dead->waitForFinished(10000);
         },
         "window"},
        {"an empty folder", [](Copies& t) { QDir().mkdir(t.lockPath()); }, "window"},
        {"a folder with a file in it",
         [&precious](Copies& t) {
             QDir().mkdir(t.lockPath());
             write(t.lockPath() + QStringLiteral("/kept.txt"), precious);
         },
         "window"},
        {"what an earlier version set aside",
         [](Copies& t) {
             const QString aside = t.lockPath() + QStringLiteral(".set-aside-1700000000000-42");
             write(aside, "junk");
             QFile::link(t.root.filePath(QStringLiteral("nowhere")), aside + QLatin1Char('1'));
             ::mkfifo(QFile::encodeName(aside + QLatin1Char('2')).constData(), 0600);
         },
         "window"},
        {"an empty file", [](Copies& t) { write(t.lockPath(), ""); }, "window"},
        {"a garbage file",
         [](Copies& t) { write(t.lockPath(), QByteArray("\x00\xff\x12garbage\n", 11)); }, "window"},
        {"a lock written by a dead process on another host",
         [](Copies& t) { write(t.lockPath(), "31337\nkelvaro-velmora\nanother-host\n"); },
         "window"},
        {"a dangling link",
         [](Copies& t) { QFile::link(t.root.filePath(QStringLiteral("nowhere")), t.lockPath()); },
         "window"},
        {"a link to an ordinary file",
         [&precious](Copies& t) {
             const QString target = t.root.filePath(QStringLiteral("precious.txt"));
             write(target, precious);
             QFile::link(target, t.lockPath());
         },
         "window"},
        {"a pipe", [](Copies& t) { ::mkfifo(QFile::encodeName(t.lockPath()).constData(), 0600); },
         "window"},
        {"a live copy",
         [](Copies& t) { ASSERT_EQ(verdict(t.start(KV_PROBE)), QStringLiteral("window")); },
         "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshFolders();
        c.prepare(*this);
        EXPECT_EQ(verdict(start(KV_PROBE)), QLatin1String(c.expected));
        // A copy that started holds a real lock: the next one is refused. The lock lies in the
        // runtime folder, unless a folder with something in it stood there.
        EXPECT_EQ(verdict(start(KV_PROBE)), QStringLiteral("refused"));
        const QString kept = lockPath() + QStringLiteral("/kept.txt");
        if (QFile::exists(kept)) {
            EXPECT_EQ(bytesOf(kept), precious);
            EXPECT_TRUE(
                lockHeld(home + QStringLiteral("/.cache/kelvaro-velmora/kelvaro-velmora.lock")));
        } else {
            const QFileInfo lock(lockPath());
            EXPECT_TRUE(lock.isFile() && !lock.isSymLink());
            EXPECT_TRUE(lockHeld(lockPath()));
        }
        const QString target = root.filePath(QStringLiteral("precious.txt"));
        if (QFile::exists(target)) {
            EXPECT_EQ(bytesOf(target), precious);
        }
        EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("nowhere"))));
        EXPECT_EQ(setAsides(runtime), QStringList());
    }
}

// Wherever the lock ends up, two copies started together meet there: exactly one shows its
// window, and no copy puts its lock in a folder that other users share.
TEST_F(Copies, ExactlyOneOfManyStartedTogetherShowsItsWindow) {
    struct Case {
        const char* what;
        std::function<void(Copies&)> prepare;
        int copies;
    } cases[] = {
        {"a runtime folder", [](Copies&) {}, 2},
        {"no runtime folder", [](Copies& t) { t.env.remove(QStringLiteral("XDG_RUNTIME_DIR")); },
         2},
        {"a runtime folder where nothing can be made",
         [](Copies& t) {
             if (::geteuid() == 0) {
                 // Root writes anywhere, but not here.
                 t.env.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                              QStringLiteral("/proc/self/fdinfo"));
             } else {
                 QFile::setPermissions(t.runtime, QFile::ReadOwner | QFile::ExeOwner);
             }
         },
         20},
        {"a runtime folder of another user",
         [](Copies& t) {
             if (::geteuid() == 0) {
                 ASSERT_EQ(::chown(QFile::encodeName(t.runtime).constData(), 65534, 65534), 0);
             } else {
                 t.env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("/"));
             }
         },
         2},
        {"a runtime folder others may write to",
         [](Copies& t) { ::chmod(QFile::encodeName(t.runtime).constData(), 0777); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshFolders();
        c.prepare(*this);
        for (int round = 0; round < (c.copies == 2 ? 3 : 1); ++round) {
            const QStringList got = startTogether(c.copies);
            EXPECT_EQ(got.count(QStringLiteral("window")), 1) << got.join(u' ').toStdString();
            EXPECT_EQ(got.count(QStringLiteral("refused")), c.copies - 1)
                << got.join(u' ').toStdString();
            TearDown();
        }
        // The lock lay in the runtime folder when that was fit for it, else in the home; the
        // program's own folder there is made only when it is needed.
        const bool runtimeFit = std::string(c.what) == "a runtime folder";
        EXPECT_EQ(QFile::exists(lockPath()), runtimeFit);
        EXPECT_EQ(QFileInfo::exists(home + QStringLiteral("/.cache/kelvaro-velmora")), !runtimeFit);
        EXPECT_EQ(
            QFile::exists(home + QStringLiteral("/.cache/kelvaro-velmora/kelvaro-velmora.lock")),
            !runtimeFit);
    }
}

// The program's answers on the command line come before anything of the window system: they need
// no display and show no window.
TEST(CommandLine, HelpVersionAndRefusalsAnswerOnTheTerminal) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* out;  // how standard output begins
        const char* err;  // how standard error begins
    } cases[] = {
        {{QStringLiteral("--help")}, 0, "Usage: kelvaro-velmora [options] [file]\n", ""},
        {{QStringLiteral("-h")}, 0, "Usage: kelvaro-velmora", ""},
        {{QStringLiteral("--version")}, 0, "Kelvaro Velmora v1.15\n", ""},
        {{QStringLiteral("--no-such-option")},
         2,
         "",
         "kelvaro-velmora: Unknown option 'no-such-option'."},
        {{QStringLiteral("a.vlm"), QStringLiteral("b.vlm")},
         2,
         "",
         "kelvaro-velmora: one reading file at a time"},
    };
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QLatin1String(name));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(KV_PROGRAM), c.arguments);
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.exitCode);
        const QByteArray out = p.readAllStandardOutput();
        const QByteArray err = p.readAllStandardError();
        EXPECT_TRUE(out.startsWith(c.out) && (*c.out != 0 || out.isEmpty())) << out.toStdString();
        EXPECT_TRUE(err.startsWith(c.err) && (*c.err != 0 || err.isEmpty())) << err.toStdString();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
