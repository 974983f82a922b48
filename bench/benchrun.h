#pragma once

#include <QApplication>
#include <QStyleFactory>

#include "forms/frmmain.h"
#include "widgets/namebox.h"
#include "forms/windowowner.h"

// What the benchmarks share: the application as the tests set it up, and a run of the program
// with its main window shown and a name entered.
namespace benchrun {

inline void setUpApplication() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setQuitOnLastWindowClosed(false);
}

// What the event loop does between two commands: window-system and posted events, then the
// windows that were unloaded. Without it the event queue grows through a run, and so would the
// time and memory measured.
inline void drainEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
