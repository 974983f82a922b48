// Whether the windows make the program grow when they are really drawn: the real windows on a
// real X server (a private Xvfb that this program starts, unless DISPLAY names one), every
// window shown and painted as on a desktop. After 20 warm-up cycles: 500 readings (generate,
// then Back) and 500 reports (Print, then close), with the resident size before and after each.
// Run:
//   build-release/bench/xmemory_bench [cycles]
// Set KV_XMEMORY_ACCESSIBLE=1 to run it with the accessibility bridge on, as under a screen
// reader (it needs a session bus with the accessibility bus).
#include <unistd.h>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/appsetup.h"
#include "benchrun.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"

namespace {

// A private X server for this run, ended with it.
class PrivateX {
public:
    bool start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        xvfb_.setProgram(QStringLiteral("Xvfb"));
        xvfb_.setArguments({QStringLiteral("-displayfd"), QString::number(fds[1]),
                            QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb_.setChildProcessModifier([fd = fds[0]] { ::close(fd); });
        xvfb_.start();
        ::close(fds[1]);
        if (!xvfb_.waitForStarted(5000)) return false;
        QByteArray number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (number.isEmpty()) return false;
        qputenv("DISPLAY", ":" + number);
        return true;
    }
    ~PrivateX() {
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            xvfb_.waitForFinished(3000);
        }
    }

private:
    QProcess xvfb_;
};

// Lets the X server and the program exchange everything a shown window brings: mapping,
// exposure, painting, and the deletions that follow an unload.
void settle() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void reports(WindowOwner& owner, int count) {
    frmDisplay& display = owner.display();
    for (int i = 0; i < count; ++i) {
        display.cmdPrint_Click();
        settle();
        if (frmSave* report = owner.loadedReport()) report->close();
        settle();
    }
}

void line(const char* what, int count, long before, long after) {
    std::printf("%-22s %4d cycles: %7ld kB -> %7ld kB, growth %6ld kB (%.2f kB a cycle)\n", what,
                count, before, after, after - before,
                count > 0 ? static_cast<double>(after - before) / count : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    std::unique_ptr<PrivateX> x;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        x = std::make_unique<PrivateX>();
        if (!x->start()) {
            std::fprintf(stderr, "xmemory_bench: could not start Xvfb\n");
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    const bool accessible = qEnvironmentVariableIntValue("KV_XMEMORY_ACCESSIBLE") == 1;
    if (accessible) qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication app(argc, argv);
    SetUpApplication();  // the program's own set-up, with what it does for memory
    const int count = argc > 1 ? std::atoi(argv[1]) : 500;

    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    benchrun::mainWindowReady(owner);
    settle();
    std::printf("platform %s, accessibility %s\n", qPrintable(QGuiApplication::platformName()),
                QAccessible::isActive() ? "on" : "off");

    benchrun::readings(owner, 20, settle);  // warm-up: fonts, pictures and styles met once
    long before = benchrun::residentKb();
    for (int done = 0; done < count; done += 100) {
        benchrun::readings(owner, std::min(100, count - done), settle);
        std::printf("  after %d readings: %ld kB\n", done + std::min(100, count - done),
                    benchrun::residentKb());
    }
    const long afterReadings = benchrun::residentKb();
    line("reading and Back", count, before, afterReadings);

    frmMain& main = owner.main();
    main.cmdRunicAstrology_Click();
    settle();
    reports(owner, 20);
    before = benchrun::residentKb();
    reports(owner, count);
    line("Print and close", count, before, benchrun::residentKb());
    owner.display().cmdBack_Click();
    settle();
    return 0;
}
