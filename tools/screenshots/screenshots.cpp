// Grabs the program's windows, filled as a person would fill them, into PNG files:
//   QT_QPA_PLATFORM=offscreen build/tools/screenshots/screenshots docs
// It writes main.png (the main window with a name and date entered), about.png (the about box) and,
// for 21 March 1980 and
// 10 October 1975, one picture per tab of the reading; for the first reading also the report
// window, scrolled to the top and part-way down.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <cstdio>

#include "forms/frmabout.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"
#include "widgets/ui.h"

namespace {

bool save(QWidget* w, const QString& path) {
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::useProgramLook();
    QApplication::setQuitOnLastWindowClosed(false);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    platform::ScriptedPlatform platform;
    WindowOwner owner(platform);
    frmMain& main = owner.main();
    main.show();
    bool ok = save(&main, out.filePath(QStringLiteral("main-empty.png")));
    main.mnuAbout_Click();
    if (frmAbout* about = owner.loadedAbout()) {
        ok &= save(about, out.filePath(QStringLiteral("about.png")));
        about->close();
    }

    struct Reading {
        const char* name;
        int day, month, year;
        const char* file;
    } readings[] = {{"ANNA LINDQVIST", 21, 3, 1980, "aries"},
                    {"TOMAS EKBERG", 10, 10, 1975, "libra"}};
    for (const Reading& r : readings) {
        main.txtName->setText(QString::fromLatin1(r.name));
        main.cmbDate->setCurrentIndex(r.day - 1);
        main.cmbMonth->setCurrentIndex(r.month - 1);
        main.cmbYear->setCurrentIndex(r.year - 1900);
        if (r.day == 21) ok &= save(&main, out.filePath(QStringLiteral("main.png")));
        main.cmdRunicAstrology_Click();
        frmDisplay& d = owner.display();
        for (int tab = 0; tab < 3; ++tab) {
            d.SSTab1->setCurrentIndex(tab);
            ok &= save(&d, out.filePath(
                               QStringLiteral("%1-tab%2.png").arg(QLatin1String(r.file)).arg(tab)));
        }
        if (r.day == 21) {
            d.cmdPrint_Click();
            if (frmSave* report = owner.loadedReport()) {
                ok &= save(report, out.filePath(QStringLiteral("report-top.png")));
                QScrollBar* bar = report->RTB->verticalScrollBar();
                bar->setValue(bar->maximum() * 2 / 5);
                ok &= save(report, out.filePath(QStringLiteral("report-middle.png")));
                report->close();
            }
        }
        d.cmdBack_Click();
    }
    return ok ? 0 : 1;
}
