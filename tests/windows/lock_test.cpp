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
#include "testfiles.h"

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
            platform::InstanceLock second({{dir.path(), false}});
            EXPECT_EQ(second.tryAcquire(), Outcome::HeldByAnother);
            EXPECT_EQ(startCopy(dir.path()).second, QStringLiteral("busy"));
        }
        if (killed) {
            copy->kill();  // TerminateProcess: nothing of the copy's own runs any more
        } else {
            copy->closeWriteChannel();
        }
        ASSERT_TRUE(copy->waitForFinished(30000));
        platform::InstanceLock next({{dir.path(), false}});
        EXPECT_EQ(next.tryAcquire(), Outcome::Acquired);
        EXPECT_EQ(QFileInfo(next.path()).canonicalFilePath(),
                  QFileInfo(dir.filePath(platform::InstanceLock::fileName())).canonicalFilePath());
    }
}

TEST_F(Copies, TheProgramsOwnQuestionSaysWhetherAnotherCopyRuns) {
    auto [copy, said] = startCopy(dir.path());
    ASSERT_EQ(said, QStringLiteral("held"));
    platform::QtPlatform second({{dir.path(), false}}, QString());
    EXPECT_TRUE(second.anotherInstanceRunning());
    copy->closeWriteChannel();
    ASSERT_TRUE(copy->waitForFinished(30000));
    // The question is asked once per run; a new run finds the lock free and keeps it.
    platform::QtPlatform third({{dir.path(), false}}, QString());
    EXPECT_FALSE(third.anotherInstanceRunning());
    EXPECT_EQ(startCopy(dir.path()).second, QStringLiteral("busy"));
}

TEST(InstanceLock, WhatLiesAtTheLocksPlaceIsClearedAwayUnlessItHoldsSomething) {
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first"));
    const QString second = dir.filePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(first + QLatin1Char('/') + platform::InstanceLock::fileName()));
    ASSERT_TRUE(QDir().mkpath(second));

    // An empty folder where the lock belongs is removed, and the lock takes its place.
    {
        platform::InstanceLock lock({{first, false}, {second, false}});
        EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
        EXPECT_EQ(QFileInfo(lock.path()).absolutePath(), QFileInfo(first).absoluteFilePath());
        EXPECT_TRUE(QFileInfo(lock.path()).isFile());
    }

    // A folder with something in it stays as it is, and the next folder holds the lock.
    ASSERT_TRUE(QFile::remove(first + QLatin1Char('/') + platform::InstanceLock::fileName()));
    const QString kept =
        first + QLatin1Char('/') + platform::InstanceLock::fileName() + QStringLiteral("/keep.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).absolutePath()));
    ASSERT_TRUE(writeFile(kept, "keep"));
    platform::InstanceLock lock({{first, false}, {second, false}});
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_EQ(QFileInfo(lock.path()).absolutePath(), QFileInfo(second).absoluteFilePath());
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
}

TEST(InstanceLock, OnlyTheProgramsOwnFolderIsMadeAndNoFolderKeepsTheProgramFromStarting) {
    QTemporaryDir dir;
    const QString aFile = dir.filePath(QStringLiteral("a-file"));
    ASSERT_TRUE(writeFile(aFile, {}));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    const QString own = dir.filePath(QStringLiteral("own/kelvaro-velmora"));

    platform::InstanceLock lock(
        {{aFile, false}, {QString(), false}, {missing, false}, {own, true}});
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_EQ(QFileInfo(lock.path()).absolutePath(), QFileInfo(own).absoluteFilePath());
    EXPECT_FALSE(QFileInfo::exists(missing));

    // No folder at all that can hold the lock: the program is not kept from starting.
    platform::QtPlatform nowhere({{aFile, false}, {missing, false}}, QString());
    EXPECT_FALSE(nowhere.anotherInstanceRunning());
}

}  // namespace
