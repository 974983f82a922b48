#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace {

// Every process here shares one private runtime folder, so the tests never meet a copy of the
// program that a person is running.
class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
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

    QTemporaryDir runtime;
    QProcessEnvironment env;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(TwoCopies, TheSecondIsRefusedAndEndsWhileTheFirstRunsOn) {
    QProcess* first = start(KV_PROBE);
    ASSERT_EQ(verdict(first), QStringLiteral("window"));
    QProcess* second = start(KV_PROBE);
    EXPECT_EQ(verdict(second), QStringLiteral("refused"));
    EXPECT_TRUE(second->waitForFinished(30000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(TwoCopies, TheRealProgramHoldsTheSameLock) {
    QProcess* program = start(KV_PROGRAM);
    // The program has taken its lock once its lock file exists.
    const QString lockFile = runtime.path() + QStringLiteral("/kelvaro-velmora.lock");
    for (int i = 0; i < 300 && !QFile::exists(lockFile); ++i) program->waitForFinished(100);
    ASSERT_TRUE(QFile::exists(lockFile));
    ASSERT_EQ(program->state(), QProcess::Running);
    EXPECT_EQ(verdict(start(KV_PROBE)), QStringLiteral("refused"));
    program->kill();
}

TEST_F(TwoCopies, ALockLeftByAKilledCopyDoesNotBlockStartUp) {
    QProcess* first = start(KV_PROBE);
    ASSERT_EQ(verdict(first), QStringLiteral("window"));
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(runtime.path() + QStringLiteral("/kelvaro-velmora.lock")));
    EXPECT_EQ(verdict(start(KV_PROBE)), QStringLiteral("window"));
}

TEST_F(TwoCopies, OfTwoStartedTogetherExactlyOneShowsItsWindow) {
    for (int round = 0; round < 5; ++round) {
        QProcess* a = start(KV_PROBE);
        QProcess* b = start(KV_PROBE);
        const QStringList got = {verdict(a), verdict(b)};
        EXPECT_EQ(got.count(QStringLiteral("window")), 1) << got.join(u' ').toStdString();
        EXPECT_EQ(got.count(QStringLiteral("refused")), 1) << got.join(u' ').toStdString();
        TearDown();
        processes.clear();
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
