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
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QTextDocument>
#include <QTextEdit>

#include "benchrun.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"
#include "widgets/ui.h"

namespace {

// A reading on screen: the generate command until the display window is shown. Back and the
// events between readings are outside the measured time.
void BM_Reading(benchmark::State& state) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    frmMain& main = benchrun::mainWindowReady(owner);
    for (auto _ : state) {
        main.cmdRunicAstrology_Click();
        state.PauseTiming();
        owner.display().cmdBack_Click();
        benchrun::drainEvents();
        state.ResumeTiming();
    }
}
// The same time per reading whatever the length of the run.
BENCHMARK(BM_Reading)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_Reading)->Unit(benchmark::kMillisecond)->Iterations(1000);

// The floor: an empty window of the same size and kind, built and shown.
template <typename Window>
void BM_EmptyShowAndDelete(benchmark::State& state, QSize size) {
    for (auto _ : state) {
        auto* w = new Window;
        w->resize(size);
        w->show();
        state.PauseTiming();
        w->hide();
        delete w;
        benchrun::drainEvents();
        state.ResumeTiming();
    }
}
void BM_EmptyWindowShowAndDelete(benchmark::State& state) {
    BM_EmptyShowAndDelete<QMainWindow>(state, {653, 528});
}
BENCHMARK(BM_EmptyWindowShowAndDelete)->Unit(benchmark::kMillisecond);

// Print on a reading as it comes (argument 0), and with every hexagram pane filled to the most
// it holds (argument 1): the report grows about sixfold, and its time should grow about as much,
// not more. The report's length is given beside each.
void BM_PrintReport(benchmark::State& state) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    benchrun::mainWindowReady(owner).cmdRunicAstrology_Click();
    frmDisplay& display = owner.display();
    if (state.range(0) == 1) {
        const QString full = QStringLiteral("Notes beside the hexagram, at the bound. ")
                                 .repeated(ui::kPaneTextBound)
                                 .left(ui::kPaneTextBound);
        for (QPlainTextEdit* pane : display.txtIching) pane->setPlainText(full);
    }
    qsizetype characters = 0;
    for (auto _ : state) {
        display.cmdPrint_Click();  // composed and shown; the scripted platform does not wait
        state.PauseTiming();
        characters = owner.report().RTB->document()->characterCount();
        owner.report().close();
        benchrun::drainEvents();
        state.ResumeTiming();
    }
    state.counters["report_characters"] = static_cast<double>(characters);
}
BENCHMARK(BM_PrintReport)->Unit(benchmark::kMillisecond)->Arg(0)->Arg(1);

void BM_EmptyDialogShowAndDelete(benchmark::State& state) {
    BM_EmptyShowAndDelete<QDialog>(state, {512, 520});
}
BENCHMARK(BM_EmptyDialogShowAndDelete)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchrun::setUpApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
