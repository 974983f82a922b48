/*
 * Shared menu and link behaviour for the program's windows: a File menu, a Help menu with a fixed
 * order of entries, two actions on the menu bar itself, and three clickable brand labels. Each
 * handler passes the owner's platform to a page-opening helper, except About, which shows the
 * owner's about window. The menu pointers are set only by addFileMenu and addHelpMenus.
 * connectBrandLabels needs Label61, lblCobrand and lblFullBrand created before it is called.
 */
#include "app/programwindow.h"

#include <QMenuBar>

#include "app/frmabout.h"
#include "app/ui.h"
#include "app/windowowner.h"
#include "links/pages.h"

ProgramWindow::ProgramWindow(WindowOwner& owner) : owner_(owner) {}

QAction* ProgramWindow::addEntry(QMenu* menu, const char* name, const QString& caption) {
    // With no menu, the action goes straight on the menu bar. The object name lets findChild look
    // it up by name.
    QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* ProgramWindow::addFileMenu() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    return mnuFile;
}

// The update caption and both separator names come from the caller, so windows can word and name
// them differently. The order stays fixed: Online Help, Visit Us Online, separator, update,
// separator, About.
void ProgramWindow::addHelpMenus(const QString& updateCaption, const char* firstSeparator,
                                 const char* secondSeparator) {
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = entry<ProgramWindow>(mnuHelp, "mnuOnline", QStringLiteral("&Online Help"),
                                     &ProgramWindow::mnuOnline_Click);
    mnuVisit = entry<ProgramWindow>(mnuHelp, "mnuVisit", QStringLiteral("&Visit Us Online"),
                                    &ProgramWindow::mnuVisit_Click);
    mnuHelp->addSeparator()->setObjectName(QString::fromLatin1(firstSeparator));
    mnuUpdate =
        entry<ProgramWindow>(mnuHelp, "mnuUpdate", updateCaption, &ProgramWindow::mnuUpdate_Click);
    mnuHelp->addSeparator()->setObjectName(QString::fromLatin1(secondSeparator));
    mnuAbout = entry<ProgramWindow>(mnuHelp, "mnuAbout", QStringLiteral("&About Software"),
                                    &ProgramWindow::mnuAbout_Click);
    // These two act from the menu bar itself; the second is never available.
    mnuDonate = entry<ProgramWindow>(nullptr, "mnuDonate", QStringLiteral("&Donate"),
                                     &ProgramWindow::mnuDonate_Click);
    mnuMakeMoneyOnline =
        entry<ProgramWindow>(nullptr, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"),
                             &ProgramWindow::mnuMakeMoneyOnline_Click);
    mnuMakeMoneyOnline->setEnabled(false);
}

void ProgramWindow::connectBrandLabels() {
    connect(Label61, &ui::ClickLabel::clicked, this, [this] { Label61_Click(); });
    connect(lblCobrand, &ui::ClickLabel::clicked, this, [this] { lblCobrand_Click(); });
    connect(lblFullBrand, &ui::ClickLabel::clicked, this, [this] { lblFullBrand_Click(); });
}

// Label61 and Visit Us Online open the same page. lblFullBrand and the disabled Make Money Online
// also open one page between them.
void ProgramWindow::Label61_Click() { modHelp::OpenHomePage(owner_.platform()); }
void ProgramWindow::lblCobrand_Click() { modHelp::OpenCoBrandPage(owner_.platform()); }
void ProgramWindow::lblFullBrand_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }
void ProgramWindow::mnuOnline_Click() { modHelp::OpenHelpPage(owner_.platform()); }
void ProgramWindow::mnuVisit_Click() { modHelp::OpenHomePage(owner_.platform()); }
void ProgramWindow::mnuUpdate_Click() { modHelp::OpenDownloadPage(owner_.platform()); }
void ProgramWindow::mnuDonate_Click() { modHelp::OpenDonatePage(owner_.platform()); }
void ProgramWindow::mnuMakeMoneyOnline_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }

void ProgramWindow::mnuAbout_Click() { owner_.about().showOnScreen(this); }
