#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "platform/instancelock.h"
#include "platform/qtplatform.h"

namespace {

using Outcome = platform::InstanceLock::Outcome;

// Other copies, each a process of this test program that takes the lock in a folder and keeps
// it until its standard input closes or it is killed.
class Copies : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto& p : copies) {
            p->closeWriteChannel();
            if (!p->waitForFinished(10000)) p->kill();
            p->waitForFinished(10000);
        }
    }

    // Starts a copy that takes the lock in `folder`; returns it and what it said.
    std::pair<QProcess*, QString> startCopy(const QString& folder) {
        copies.push_back(std::make_unique<QProcess>());
        QProcess* p = copies.back().get();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--hold-lock"), QDir::toNativeSeparators(folder)});
        QString said = QStringLiteral("no answer");
        if (p->waitForStarted(30000)) {
            while (!p->canReadLine() && p->waitForReadyRead(30000)) {
            }
            if (p->canReadLine()) said = QString::fromUtf8(p->readLine()).trimmed();
        }
        return {p, said};
    }

    QTemporaryDir dir;
    std::vector<std::unique_ptr<QProcess>> copies;
};

TEST_F(Copies, ACopyHoldsTheLockUntilItEndsHoweverItEnds) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "ended");
        auto [copy, said] = startCopy(dir.path());
        ASSERT_EQ(said, QStringLiteral("held"));
        {
            platform::InstanceLock second({dir.path()});
            EXPECT_EQ(second.tryAcquire(), Outcome::HeldByAnother);
            EXPECT_EQ(startCopy(dir.path()).second, QStringLiteral("busy"));
        }
        if (killed) {
            copy->kill();  // TerminateProcess: nothing of the copy's own runs any more
        } else {
            copy->closeWriteChannel();
        }
        ASSERT_TRUE(copy->waitForFinished(30000));
        platform::InstanceLock next({dir.path()});
        EXPECT_EQ(next.tryAcquire(), Outcome::Acquired);
        EXPECT_EQ(QFileInfo(next.path()).canonicalFilePath(),
                  QFileInfo(dir.filePath(platform::InstanceLock::fileName())).canonicalFilePath());
    }
}

TEST_F(Copies, TheProgramsOwnQuestionSaysWhetherAnotherCopyRuns) {
    auto [copy, said] = startCopy(dir.path());
    ASSERT_EQ(said, QStringLiteral("held"));
    platform::QtPlatform second({dir.path()}, QString());
    EXPECT_TRUE(second.anotherInstanceRunning());
    copy->closeWriteChannel();
    ASSERT_TRUE(copy->waitForFinished(30000));
    // The question is asked once per run; a new run finds the lock free and keeps it.
    platform::QtPlatform third({dir.path()}, QString());
    EXPECT_FALSE(third.anotherInstanceRunning());
    EXPECT_EQ(startCopy(dir.path()).second, QStringLiteral("busy"));
}

TEST(InstanceLock, AFolderAtTheLocksPlaceIsSetAsideUntouched) {
    QTemporaryDir dir;
    const QString place = dir.filePath(platform::InstanceLock::fileName());
    ASSERT_TRUE(QDir().mkpath(place));
    QFile inside(place + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly));
    inside.write("keep");
    inside.close();

    platform::InstanceLock lock({dir.path()});
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(QFileInfo(place).isFile());
    // The folder lies beside it, under a name of its own, as it was.
    const QStringList aside =
        QDir(dir.path()).entryList({platform::InstanceLock::fileName() + QStringLiteral(".set-aside-*")},
                                   QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(dir.filePath(aside[0]) + QStringLiteral("/keep.txt"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
}

TEST(InstanceLock, AFolderThatCannotHoldItGivesWayToTheNextAndNoneToStarting) {
    QTemporaryDir dir;
    const QString aFile = dir.filePath(QStringLiteral("a-file"));
    QFile file(aFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString next = dir.filePath(QStringLiteral("next"));
    ASSERT_TRUE(QDir().mkpath(next));
    platform::InstanceLock lock({aFile, QString(), next});
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_EQ(QFileInfo(lock.path()).absolutePath(), QFileInfo(next).absoluteFilePath());

    // No folder at all that can hold the lock: the program is not kept from starting.
    platform::QtPlatform nowhere({aFile, dir.filePath(QStringLiteral("missing/deeper"))},
                                 QString());
    EXPECT_FALSE(nowhere.anotherInstanceRunning());
}

}  // namespace
