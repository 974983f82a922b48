// Draws the program's windows as a person meets them, after the program's own set-up, into PNG
// files in the folder given: the main window, a reading on each of its tabs, the report and the
// about box. First it prints the window color the desktop offered before that set-up, so that a
// caller can tell which desktop it ran on.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPalette>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>

#include "app/appsetup.h"
#include "app/startup.h"
#include "forms/frmabout.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/windowowner.h"
#include "platform/scriptedplatform.h"
#include "widgets/namebox.h"

namespace {

bool save(QWidget* window, const QString& folder, const char* name) {
    QCoreApplication::processEvents();
    return window->grab().save(QDir(folder).filePath(QLatin1String(name)));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    std::printf("desktop window color %s\n",
                qPrintable(QApplication::palette().color(QPalette::Window).name()));
    SetUpApplication();

    platform::ScriptedPlatform platform;
    platform.randomNumbers = {1};
    WindowOwner owner(platform);
    StartUp(owner);
    frmMain& main = *owner.loadedMain();
    bool ok = save(&main, folder, "main.png");

    main.txtName->setText(QStringLiteral("ANNA LINDQVIST"));
    main.cmbDate->setCurrentIndex(20);
    main.cmbMonth->setCurrentIndex(2);
    main.cmbYear->setCurrentIndex(80);
    main.cmdRunicAstrology_Click();
    frmDisplay* display = owner.loadedDisplay();
    if (!display) return 1;
    const char* tabs[] = {"display-0.png", "display-1.png", "display-2.png"};
    for (int i = 0; i < 3; ++i) {
        display->SSTab1->setCurrentIndex(i);
        ok = save(display, folder, tabs[i]) && ok;
    }
    display->SSTab1->setCurrentIndex(0);

    display->cmdPrint_Click();
    if (frmSave* report = owner.loadedReport()) {
        ok = save(report, folder, "report.png") && ok;
        report->close();
    }
    display->mnuAbout_Click();
    if (frmAbout* about = owner.loadedAbout()) ok = save(about, folder, "about.png") && ok;
    std::printf("%s\n", ok ? "drawn" : "not drawn");
    return ok ? 0 : 1;
}
