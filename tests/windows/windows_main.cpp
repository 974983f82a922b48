#include <gtest/gtest.h>

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstring>

#include "platform/instancelock.h"

namespace {

// A second process for the lock tests: takes the lock in FOLDER, says "held", "busy" or
// "unavailable", and keeps what it holds until its standard input closes or it is killed.
int holdLock(const char* folder) {
    platform::InstanceLock lock({{QString::fromLocal8Bit(folder), false}});
    const auto outcome = lock.tryAcquire();
    std::printf("%s\n", outcome == platform::InstanceLock::Outcome::Acquired ? "held"
                        : outcome == platform::InstanceLock::Outcome::HeldByAnother
                            ? "busy"
                            : "unavailable");
    std::fflush(stdout);
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, stdin) != nullptr) {
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) return holdLock(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
