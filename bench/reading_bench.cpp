// How long a reading takes from the generate command to the display window on screen, and the
// report from Print to the report window on screen, each beside the cost of only building an
// empty window of the same size: their ratio says how much is window building and how much is
// everything else. Run:
//   QT_QPA_PLATFORM=offscreen build/bench/reading_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QStyleFactory>

#include "app/frmmain.h"
#include "app/namebox.h"
#include "app/windowowner.h"
#include "display/frmdisplay.h"
#include "platform/scriptedplatform.h"
#include "report/frmsave.h"

namespace {

// What the event loop does between two commands: window-system and posted events, then the
// windows that were unloaded. Without it the event queue grows through the run and the time
// measured depends on how long the run is.
void drainEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A reading on screen: the generate command until the display window is shown. Back and the
// events between readings are outside the measured time.
void BM_Reading(benchmark::State& state) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    frmMain& main = owner.main();
    main.show();
    main.txtName->setText(QStringLiteral("ANNA"));
    main.cmbDate->setCurrentIndex(20);
    main.cmbMonth->setCurrentIndex(2);
    for (auto _ : state) {
        main.cmdRunicAstrology_Click();
        state.PauseTiming();
        owner.display().cmdBack_Click();
        drainEvents();
        state.ResumeTiming();
    }
}
// The same time per reading whatever the length of the run.
BENCHMARK(BM_Reading)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Reading)->Unit(benchmark::kMillisecond)->Iterations(1000);

void BM_EmptyWindowShowAndDelete(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new QMainWindow;
        w->resize(653, 528);
        w->show();
        state.PauseTiming();
        w->hide();
        delete w;
        drainEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyWindowShowAndDelete)->Unit(benchmark::kMillisecond);

void BM_PrintReport(benchmark::State& state) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    frmMain& main = owner.main();
    main.show();
    main.txtName->setText(QStringLiteral("ANNA"));
    main.cmbDate->setCurrentIndex(20);
    main.cmbMonth->setCurrentIndex(2);
    main.cmdRunicAstrology_Click();
    frmDisplay& display = owner.display();
    for (auto _ : state) {
        display.cmdPrint_Click();  // composed and shown; the scripted platform does not wait
        state.PauseTiming();
        owner.report().close();
        drainEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond);

void BM_EmptyDialogShowAndDelete(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new QDialog;
        w->resize(512, 520);
        w->show();
        state.PauseTiming();
        w->hide();
        delete w;
        drainEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmptyDialogShowAndDelete)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
