// How long a reading takes from the generate command to the display window on screen, beside
// the cost of only building an empty window of the same size: their ratio says how much of a
// reading is window building and how much is everything else. Run:
//   QT_QPA_PLATFORM=offscreen build/bench/reading_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QStyleFactory>

#include "app/frmmain.h"
#include "app/namebox.h"
#include "app/windowowner.h"
#include "display/frmdisplay.h"
#include "platform/scriptedplatform.h"

namespace {

void BM_ReadingAndBack(benchmark::State& state) {
    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    frmMain& main = owner.main();
    main.show();
    main.txtName->setText(QStringLiteral("ANNA"));
    main.cmbDate->setCurrentIndex(20);
    main.cmbMonth->setCurrentIndex(2);
    for (auto _ : state) {
        main.cmdRunicAstrology_Click();
        owner.display().cmdBack_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_ReadingAndBack)->Unit(benchmark::kMillisecond);

void BM_EmptyWindowShowAndDelete(benchmark::State& state) {
    for (auto _ : state) {
        auto* w = new QMainWindow;
        w->resize(653, 528);
        w->show();
        w->hide();
        delete w;
    }
}
BENCHMARK(BM_EmptyWindowShowAndDelete)->Unit(benchmark::kMillisecond);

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
