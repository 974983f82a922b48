// Whether readings make the program grow: after a warm-up, 2,000 readings (generate, then Back),
// each followed by the events the event loop would deliver, and the resident size and the heap in
// use before and after. Run:
//   QT_QPA_PLATFORM=offscreen build-release/bench/memory_bench [readings]
#include <malloc.h>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>

#include "benchrun.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchrun::setUpApplication();
    const int count = argc > 1 ? std::atoi(argv[1]) : 2000;

    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    benchrun::mainWindowReady(owner);
    benchrun::readings(owner, 200);  // warm-up: every sign and picture seen once
    const long before = benchrun::residentKb();
    const std::size_t heapBefore = mallinfo2().uordblks;
    benchrun::readings(owner, count);
    const long after = benchrun::residentKb();
    const std::size_t heapAfter = mallinfo2().uordblks;
    std::printf("heap in use: %zu kB before, %zu kB after\n", heapBefore / 1024, heapAfter / 1024);
    std::printf(
        "resident after warm-up: %ld kB; after %d more readings: %ld kB; growth %ld kB "
        "(%.2f kB a reading)\n",
        before, count, after, after - before,
        count > 0 ? static_cast<double>(after - before) / count : 0.0);
    return 0;
}
