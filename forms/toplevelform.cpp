/*
 * Builds the menus and banner links shared by the main and display windows. Every shared menu
 * entry and label leads to a maker's page or to the about box. When a window calls addFileMenu,
 * fills that menu and then calls addHelpMenus, the menu bar reads File, Help, Donate, Make Money
 * Online. connectBrandLabels connects whatever Label61 and the two promotional label pointers
 * hold, so it must run after the window has created them.
 */
#include "forms/toplevelform.h"

#include <QMenuBar>

#include "forms/frmabout.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "widgets/ui.h"

TopLevelForm::TopLevelForm(WindowOwner& owner) : owner_(owner) {}

QAction* TopLevelForm::addEntry(QMenu* menu, const char* name, const QString& caption) {
    // With a null menu the action goes straight onto the menu bar. It then fires on a click, with
    // no drop-down.
    QAction* a = menu ? menu->addAction(caption) : menuBar()->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* TopLevelForm::addFileMenu() {
    mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    return mnuFile;
}

void TopLevelForm::addHelpMenus(const QString& updateCaption, const char* firstSeparator,
                                const char* secondSeparator) {
    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // The entries are instantiated for TopLevelForm, because these handlers are members of this
    // base and not of the window built on it.
    mnuOnline = entry<TopLevelForm>(mnuHelp, "mnuOnline", QStringLiteral("&Online Help"),
                                    &TopLevelForm::mnuOnline_Click);
    mnuVisit = entry<TopLevelForm>(mnuHelp, "mnuVisit", QStringLiteral("&Visit Us Online"),
                                   &TopLevelForm::mnuVisit_Click);
    // The caller names both separators, so each window's separators keep their own object names.
    mnuHelp->addSeparator()->setObjectName(QString::fromLatin1(firstSeparator));
    mnuUpdate =
        entry<TopLevelForm>(mnuHelp, "mnuUpdate", updateCaption, &TopLevelForm::mnuUpdate_Click);
    mnuHelp->addSeparator()->setObjectName(QString::fromLatin1(secondSeparator));
    mnuAbout = entry<TopLevelForm>(mnuHelp, "mnuAbout", QStringLiteral("&About Software"),
                                   &TopLevelForm::mnuAbout_Click);
    // These two act from the menu bar itself; the second is never available.
    mnuDonate = entry<TopLevelForm>(nullptr, "mnuDonate", QStringLiteral("&Donate"),
                                    &TopLevelForm::mnuDonate_Click);
    mnuMakeMoneyOnline =
        entry<TopLevelForm>(nullptr, "mnuMakeMoneyOnline", QStringLiteral("Make Money &Online"),
                            &TopLevelForm::mnuMakeMoneyOnline_Click);
    // The entry is disabled, so its handler, which opens the full-brand page, is not reached from
    // the menu.
    mnuMakeMoneyOnline->setEnabled(false);
}

void TopLevelForm::connectBrandLabels() {
    connect(Label61, &ui::ClickLabel::clicked, this, [this] { Label61_Click(); });
    connect(lblCobrand, &ui::ClickLabel::clicked, this, [this] { lblCobrand_Click(); });
    connect(lblFullBrand, &ui::ClickLabel::clicked, this, [this] { lblFullBrand_Click(); });
}

void TopLevelForm::Label61_Click() { modHelp::OpenHomePage(owner_.platform()); }
void TopLevelForm::lblCobrand_Click() { modHelp::OpenCoBrandPage(owner_.platform()); }
void TopLevelForm::lblFullBrand_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }
void TopLevelForm::mnuOnline_Click() { modHelp::OpenHelpPage(owner_.platform()); }
void TopLevelForm::mnuVisit_Click() { modHelp::OpenHomePage(owner_.platform()); }
void TopLevelForm::mnuUpdate_Click() { modHelp::OpenDownloadPage(owner_.platform()); }
void TopLevelForm::mnuDonate_Click() { modHelp::OpenDonatePage(owner_.platform()); }
void TopLevelForm::mnuMakeMoneyOnline_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }

// The owner loads the about box on first use, and this window is passed as its opener.
void TopLevelForm::mnuAbout_Click() { owner_.about().showOnScreen(this); }
