#pragma once

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "widgets/namebox.h"
#include "widgets/ui.h"

// What the benchmarks share: the application as the tests set it up, and a run of the program
// with its main window shown and a name entered.
namespace benchrun {

inline void setUpApplication() {
    ui::useProgramLook();
    QApplication::setQuitOnLastWindowClosed(false);
}

// The resident size in kilobytes, as the system counts it.
inline long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// What the event loop does between two commands: window-system and posted events, then the
// windows that were unloaded. Without it the event queue grows through a run, and so would the
// time and memory measured.
inline void drainEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// `count` readings, each followed by Back, from the main window as it stands; the day and month
// go round so that every sign comes up. `settle` runs after each step, as the event loop would.
inline void readings(WindowOwner& owner, int count, void (*settle)() = drainEvents) {
    frmMain& main = owner.main();
    for (int i = 0; i < count; ++i) {
        main.cmbDate->setCurrentIndex(i % 28);
        main.cmbMonth->setCurrentIndex(i % 12);
        main.cmdRunicAstrology_Click();
        settle();
        owner.display().cmdBack_Click();
        settle();
    }
}

// Shows the main window with a name and 21 March entered.
inline frmMain& mainWindowReady(WindowOwner& owner) {
    frmMain& main = owner.main();
    main.show();
    main.txtName->setText(QStringLiteral("ANNA"));
    main.cmbDate->setCurrentIndex(20);
    main.cmbMonth->setCurrentIndex(2);
    return main;
}

}  // namespace benchrun
