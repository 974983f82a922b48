/*
 * Checks through the scripted platform that each link label and menu entry of the main, display,
 * report and about windows opens its page, and that it does so by mouse, keyboard and
 * accessibility action. It also checks the Tab order, the menu bars, the access keys and the about
 * box's behaviour and layout. The tests drive the windows that the fixture's WindowOwner loads: a
 * display window comes from generating a reading, the report from the display's Print handler, and
 * the about box from either window's About entry. The platform records opened addresses, messages,
 * file dialogs and end calls, which the tests clear and then compare.
 */
#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>

#include "forms/frmabout.h"
#include "forms/frmsave.h"
#include "forms/modhelp.h"
#include "guifixture.h"
#include "widgets/brand.h"
#include "widgets/ui.h"

namespace {

// Prefix that openedKeys strips from an opened address, so a page is compared by the key after it:
// an address ending in page=donate reads as donate.
const QString kPages =
    QStringLiteral("https://www.kelvarovelmora.com/kelvaro-free-velmora/ssd.php?page=");

// Adds helpers for reading opened pages and for delivering clicks the way the window system does.
class Links : public GuiTest {
protected:
    // The pages opened so far, by their keys.
    QStringList openedKeys() const {
        // An address without the prefix is kept whole, so a page opened on another site shows in
        // full in the failure message.
        QStringList out;
        for (const QUrl& u : platform.openedAddresses) {
            const QString s = u.toString();
            out << (s.startsWith(kPages) ? s.mid(kPages.size()) : s);
        }
        return out;
    }

    // Any valid name and date will do here; the result is nullptr when the display window did not
    // appear.
    frmDisplay* reading() { return generate(QStringLiteral("ANNA"), 21, 3, 1980); }

    // Clicks as the window system delivers them: to the window, at the control's place.
    static void clickThroughWindow(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
        // The click goes to the top-level QWindow at the control's mapped centre, so Qt's own
        // hit-testing picks the receiver; a control covered by another at that point would not get
        // the click.
        QWidget* window = w->window();
        QTest::mouseClick(window->windowHandle(), button, {}, w->mapTo(window, w->rect().center()));
    }

    // Popup menus are top-level widgets, so the open one is found among them; nullptr means no
    // menu is showing.
    static QMenu* visiblePopup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
        }
        return nullptr;
    }
};

// Each link is tried by left click, by a right click and a press released elsewhere, by Return,
// Enter and Space, and by its accessible press action. Each must open exactly its own page, and no
// plain label of the display window may open any page.
TEST_F(Links, EveryLinkOpensItsPageAndTheProgramCarriesOn) {
    // The name labels failure messages; find is a lambda because d, report and about stay nullptr
    // until their windows are opened further down.
    struct Case {
        const char* control;
        std::function<QWidget*()> find;
        const char* key;
    };
    frmDisplay* d = nullptr;
    frmSave* report = nullptr;
    frmAbout* about = nullptr;
    // The main window is open from SetUp, so its links are checked first.
    const std::vector<Case> mainCases = {
        {"frmMain.Label61", [&] { return main->Label61; }, "home-page"},
        {"frmMain.lblCobrand", [&] { return main->lblCobrand; }, "co-brand"},
        {"frmMain.lblFullBrand", [&] { return main->lblFullBrand; }, "fully-branded"},
    };
    // Label19 lies on the second tab, so its finder switches to that tab before returning it;
    // otherwise it is hidden and cannot be clicked.
    const std::vector<Case> displayCases = {
        {"frmDisplay.Label61", [&] { return d->Label61; }, "home-page"},
        {"frmDisplay.Label19",
         [&] {
             // Switching here also leaves tab 1 current for the lblCobrand and lblFullBrand cases
             // that follow.
             d->SSTab1->setCurrentIndex(1);
             return d->Label19;
         },
         "co-brand"},
        {"frmDisplay.lblCobrand", [&] { return d->lblCobrand; }, "co-brand"},
        {"frmDisplay.lblFullBrand", [&] { return d->lblFullBrand; }, "fully-branded"},
    };
    const std::vector<Case> reportCases = {
        {"frmSave.Label1", [&] { return report->Label1; }, "home-page"},
        {"frmSave.Label14", [&] { return report->Label14; }, "home-page"},
        {"frmSave.lblCobrand", [&] { return report->lblCobrand; }, "co-brand"},
        {"frmSave.lblFullBrand", [&] { return report->lblFullBrand; }, "fully-branded"},
    };
    const std::vector<Case> aboutCases = {
        {"frmAbout.lblHomePage", [&] { return about->lblHomePage; }, "home-page"},
        {"frmAbout.Label5", [&] { return about->Label5; }, "fully-branded"},
    };
    // Runs every check for each case in order; the right-click and press-elsewhere checks rely on
    // the count left by the left click just before them.
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // Cleared so the expectation below sees only what this control opens.
            platform.openedAddresses.clear();
            QWidget* w = c.find();
            // A promotional label is clicked when it is the one in front.
            if (w->objectName() == u"lblCobrand" || w->objectName() == u"lblFullBrand") {
                // lblCobrand and lblFullBrand share a parent frame, and a click through the window
                // reaches whichever is on top, so the label under test is raised over its sibling,
                // which is found by the other name.
                auto* frame = w->parentWidget();
                brand::bringToFront(
                    static_cast<ui::ClickLabel*>(w),
                    frame->findChild<ui::ClickLabel*>(w->objectName() == u"lblCobrand"
                                                          ? QStringLiteral("lblFullBrand")
                                                          : QStringLiteral("lblCobrand")));
            }
            // A left click must open exactly one page, the one with this case's key.
            clickThroughWindow(w);
            EXPECT_EQ(openedKeys(), QStringList{QLatin1String(c.key)}) << c.control;
            // A right click, or a press that ends elsewhere, is no click.
            clickThroughWindow(w, Qt::RightButton);
            // The press is made 2,2 inside the control and released at window point 1,1, outside
            // it.
            QWindow* window = w->window()->windowHandle();
            QTest::mousePress(window, Qt::LeftButton, {}, w->mapTo(w->window(), QPoint(2, 2)));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(1, 1));
            // Still one: only the earlier left click has opened anything, since the list was not
            // cleared after it.
            EXPECT_EQ(platform.openedAddresses.size(), 1u) << c.control;

            // The keyboard reaches it, shows where it is, and opens the page with Enter or Space.
            QApplication::setActiveWindow(w->window());
            // The control is grabbed unfocused and then focused; if the two images are equal,
            // focus leaves no visible mark.
            w->clearFocus();
            const QImage unfocused = w->grab().toImage();
            w->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(w->hasFocus()) << c.control;
            EXPECT_NE(w->grab().toImage(), unfocused) << c.control << ": no focus to be seen";
            // Each key starts from an empty list and must open the page once.
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
                platform.openedAddresses.clear();
                QTest::keyClick(w, key);
                EXPECT_EQ(openedKeys(), QStringList{QLatin1String(c.key)}) << c.control << key;
            }
            // A screen reader hears a link and may press it.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::Link) << c.control;
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << c.control;
            EXPECT_TRUE(a->state().focusable) << c.control;
            QAccessibleActionInterface* actions = a->actionInterface();
            ASSERT_NE(actions, nullptr);
            ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
            // Cleared again so only the accessible press is counted.
            platform.openedAddresses.clear();
            actions->doAction(QAccessibleActionInterface::pressAction());
            EXPECT_EQ(openedKeys(), QStringList{QLatin1String(c.key)}) << c.control;
        }
    };
    // The windows are visited in the order they can be opened: main, then display, then the report
    // from the display's Print handler, then the about box from its About handler. The report and
    // the about box are closed after their checks.
    check(mainCases);
    d = reading();
    ASSERT_NE(d, nullptr);
    check(displayCases);
    d->cmdPrint_Click();
    report = owner->loadedReport();
    ASSERT_NE(report, nullptr);
    check(reportCases);
    report->close();
    d->mnuAbout_Click();
    about = owner->loadedAbout();
    ASSERT_NE(about, nullptr);
    check(aboutCases);
    about->close();
    // No message box was shown by any of the clicks, keys or actions above.
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(d->isVisible());

    // No other caption or value of the display window opens anything.
    platform.openedAddresses.clear();
    // Every visible plain QLabel on each of the three tabs is clicked; link labels are skipped. A
    // label visible on more than one tab is counted once per tab.
    int clicked = 0;
    for (int tab = 0; tab < 3; ++tab) {
        d->SSTab1->setCurrentIndex(tab);
        for (QLabel* l : d->findChildren<QLabel*>()) {
            if (qobject_cast<ui::ClickLabel*>(l) || !l->isVisibleTo(d)) continue;
            clickThroughWindow(l);
            ++clicked;
        }
    }
    // More than 40 clicks shows the loop really reached the display's captions and values rather
    // than finding too few labels.
    EXPECT_GT(clicked, 40);
    EXPECT_TRUE(platform.openedAddresses.empty());
}

// Tab from where each window starts goes round everything that takes the keyboard, the links to
// the maker's pages among them, in order.
TEST_F(Links, TabReachesEveryLinkInASensibleOrder) {
    // Starts from the window's focus widget and presses Tab until focus comes back to it or is
    // lost, at most 40 times so a cycle that skips the start still ends. It returns the object
    // names met, the start first, or an empty list when the window has no focus widget.
    auto tabRound = [](QWidget* window) {
        QApplication::setActiveWindow(window);
        QWidget* start = window->focusWidget();
        std::vector<QString> seen;
        if (!start) return seen;
        seen.push_back(start->objectName());
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* now = QApplication::focusWidget();
            if (!now || now == start) break;
            seen.push_back(now->objectName());
        }
        return seen;
    };
    auto names = [](std::initializer_list<const char*> list) {
        std::vector<QString> out;
        for (const char* n : list) out.push_back(QLatin1String(n));
        return out;
    };
    // The main window's round begins at the name box and ends with its two links.
    EXPECT_EQ(tabRound(main),
              names({"txtName", "cmbDate", "cmbMonth", "cmbYear", "cmdRunicAstrology", "cmdOpen",
                     "cmdExit", "Label61", "lblCobrand"}));
    // A display window is opened by generating a reading, so its focus order can be followed.
    frmDisplay* d = reading();
    ASSERT_NE(d, nullptr);
    // The tab control takes the keyboard in its row of tabs.
    EXPECT_EQ(tabRound(d),
              names({"qt_tabwidget_tabbar", "txtAboutYourRuneStone", "txtIching(0)", "txtIching(1)",
                     "lblFullBrand", "cmdPrint", "cmdBack", "Label61"}));
    // On the second tab, Label19 takes the place of the first tab's edit and list controls in the
    // round; focus is put back on the tab control so the round starts there again.
    d->SSTab1->setCurrentIndex(1);
    d->SSTab1->setFocus();
    EXPECT_EQ(tabRound(d), names({"qt_tabwidget_tabbar", "Label19", "txtSunSignPositiveTraits",
                                  "txtSunSignNegativeTraits", "lblFullBrand", "cmdPrint", "cmdBack",
                                  "Label61"}));
    // The first tab is restored before printing so the report is made from the usual state.
    d->SSTab1->setCurrentIndex(0);
    d->cmdPrint_Click();
    frmSave* report = owner->loadedReport();
    ASSERT_NE(report, nullptr);
    // The report's round starts in its text box and ends with its links.
    EXPECT_EQ(tabRound(report),
              names({"RTB", "cmdSave", "cmdPrint", "lblFullBrand", "Label14", "Label1"}));
    report->close();
    d->mnuAbout_Click();
    frmAbout* about = owner->loadedAbout();
    ASSERT_NE(about, nullptr);
    // The about box starts on OK and its two links follow.
    EXPECT_EQ(tabRound(about), names({"cmdOK", "lblHomePage", "Label5"}));
    about->close();
}

// Each window's Help and Donate entries open their pages, and the File entries run the same
// handlers as the buttons they mirror.
TEST_F(Links, MenuEntriesDoWhatTheirButtonsAndPagesDo) {
    struct Case {
        const char* entry;
        const char* key;
    };
    // Object name of each entry and the page key it must open; the same four entries are looked up
    // in both windows.
    const Case pages[] = {{"mnuOnline", "help-web-page"},
                          {"mnuVisit", "home-page"},
                          {"mnuUpdate", "download-web-page"},
                          {"mnuDonate", "donate"}};
    auto checkPages = [&](QMainWindow* w) {
        for (const Case& c : pages) {
            platform.openedAddresses.clear();
            // Entries are found by object name, so a renamed action fails here instead of
            // crashing.
            auto* a = w->findChild<QAction*>(QLatin1String(c.entry));
            ASSERT_NE(a, nullptr) << c.entry;
            a->trigger();
            EXPECT_EQ(openedKeys(), QStringList{QLatin1String(c.key)}) << c.entry;
        }
    };

    // The main window's File menu runs the buttons' own handlers.
    checkPages(main);
    // With the name box empty, Generate shows the empty-name message and puts focus on the name
    // box, as the button does.
    main->mnuGenerateRunicAstrology->trigger();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Enter Your Name !")});
    EXPECT_EQ(main->focusWidget(), main->txtName);
    platform.messages.clear();
    // The queued path is returned by the next file dialog; reading it gives the check-file
    // message, and the dialog's title is checked too.
    platform.openPaths.push_back(QStringLiteral("/tmp/some-reading.VLM"));
    main->mnuPreviouslySavedRunicAstrology->trigger();
    ASSERT_EQ(platform.fileDialogs.size(), 1u);
    EXPECT_EQ(platform.fileDialogs[0].request.title, QStringLiteral("Select the source file"));
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Please Check The File.")});
    // No path is queued any more, so this dialog counts as cancelled and shows no further message.
    main->mnuPreviouslySavedRunicAstrology->trigger();  // cancelled: nothing at all
    EXPECT_EQ(platform.messages.size(), 1u);

    // The display window's File menu: Print and Back.
    frmDisplay* d = reading();
    ASSERT_NE(d, nullptr);
    checkPages(d);
    // Print from the menu opens the report window, as the button does.
    d->mnuPrint->trigger();
    ASSERT_NE(owner->loadedReport(), nullptr);
    EXPECT_TRUE(owner->loadedReport()->isVisible());
    owner->loadedReport()->close();
    // Back shows the main window again and unloads the display window without ending the program.
    d->mnuFileBack->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    EXPECT_EQ(platform.endCalls, 0);

    // Exit ends the program at once.
    main->mnuExit->trigger();
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_EQ(owner->loadedMain(), nullptr);
}

// Both windows must have the same bar, fixed File and Help entries in order, and no shortcut or
// checkable entry on any action.
TEST_F(Links, BothMenuBarsHoldTheirEntriesInOrder) {
    // A separator is written as - so it takes its place in the expected list.
    auto captions = [](const QList<QAction*>& actions) {
        QStringList out;
        for (const QAction* a : actions)
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    auto names = [](const QList<QAction*>& actions) {
        QStringList out;
        for (const QAction* a : actions) out << a->objectName();
        return out;
    };
    // The two windows share the same bar captions.
    const QStringList bar = {QStringLiteral("&File"), QStringLiteral("&Help"),
                             QStringLiteral("&Donate"), QStringLiteral("Make Money &Online")};
    EXPECT_EQ(captions(main->menuBar()->actions()), bar);
    EXPECT_EQ(captions(main->mnuFile->actions()),
              (QStringList{QStringLiteral("Open Previously Saved Ruzed Evuzuvira Interpretation"),
                           QStringLiteral("Generate My &Ruzed Evuzuvira Reading"),
                           QStringLiteral("E&xit")}));
    EXPECT_EQ(
        names(main->mnuFile->actions()),
        (QStringList{QStringLiteral("mnuPreviouslySavedRunicAstrology"),
                     QStringLiteral("mnuGenerateRunicAstrology"), QStringLiteral("mnuExit")}));
    // The main window's Help menu puts the access key of the update entry on Update; the
    // display's, below, puts it on Check.
    EXPECT_EQ(captions(main->mnuHelp->actions()),
              (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                           QStringLiteral("-"), QStringLiteral("Check for Software &Update"),
                           QStringLiteral("-"), QStringLiteral("&About Software")}));
    // Object names are checked as well as captions, separators included, because the tests look
    // entries up by name.
    EXPECT_EQ(names(main->mnuHelp->actions()),
              (QStringList{QStringLiteral("mnuOnline"), QStringLiteral("mnuVisit"),
                           QStringLiteral("mnuHelp1"), QStringLiteral("mnuUpdate"),
                           QStringLiteral("mnuHelp2"), QStringLiteral("mnuAbout")}));

    frmDisplay* d = reading();
    ASSERT_NE(d, nullptr);
    // The display's File menu holds only Back and Print.
    EXPECT_EQ(captions(d->menuBar()->actions()), bar);
    EXPECT_EQ(captions(d->mnuFile->actions()),
              (QStringList{QStringLiteral("&Back"), QStringLiteral("&Print")}));
    EXPECT_EQ(captions(d->mnuHelp->actions()),
              (QStringList{QStringLiteral("&Online Help"), QStringLiteral("&Visit Us Online"),
                           QStringLiteral("-"), QStringLiteral("&Check for Software Update"),
                           QStringLiteral("-"), QStringLiteral("&About Software")}));
    // The display's separators have names different from the main window's; only the entries on
    // either side of them match.
    EXPECT_EQ(names(d->mnuHelp->actions()),
              (QStringList{QStringLiteral("mnuOnline"), QStringLiteral("mnuVisit"),
                           QStringLiteral("mnuFileSep1"), QStringLiteral("mnuUpdate"),
                           QStringLiteral("mnuFileSep2"), QStringLiteral("mnuAbout")}));
    // Covers every QAction in each window, including those of hidden menus.
    for (QMainWindow* w : {static_cast<QMainWindow*>(main), static_cast<QMainWindow*>(d)}) {
        for (QAction* a : w->findChildren<QAction*>()) {
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->objectName().toStdString();
            EXPECT_FALSE(a->isCheckable()) << a->objectName().toStdString();
        }
    }
}

// Runs once on the main window and once on a display window. Alt+D must open the donate page at
// once, Alt+F must open the File menu, and the disabled Make Money Online entry must never open
// anything.
TEST_F(Links, AccessKeysOpenMenusOrActAndMakeMoneyOnlineNeverReacts) {
    for (int round = 0; round < 2; ++round) {
        // Round 1 swaps in a freshly generated display window.
        QMainWindow* w = main;
        if (round == 1) {
            w = reading();
            ASSERT_NE(w, nullptr);
        }
        QApplication::setActiveWindow(w);
        platform.openedAddresses.clear();

        // Alt+D acts at once, without a drop-down menu.
        QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(openedKeys(), QStringList{QStringLiteral("donate")});
        EXPECT_EQ(visiblePopup(), nullptr);

        // Alt+F opens the File menu.
        QTest::keyClick(w, Qt::Key_F, Qt::AltModifier);
        // The open popup must be the File menu; it is closed so the next key press is not taken by
        // it.
        QMenu* popup = visiblePopup();
        EXPECT_EQ(popup, w->findChild<QMenu*>(QStringLiteral("mnuFile")));
        if (popup) popup->close();

        // "Make Money Online": greyed; neither its access key, a click nor a trigger reaches it.
        auto* money = w->findChild<QAction*>(QStringLiteral("mnuMakeMoneyOnline"));
        ASSERT_NE(money, nullptr);
        EXPECT_FALSE(money->isEnabled());
        platform.openedAddresses.clear();
        QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
        QMenuBar* bar = w->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(money).center());
        money->trigger();
        EXPECT_TRUE(platform.openedAddresses.empty());
        // Any menu left open is closed so the next round starts with no popup.
        if (QMenu* m = visiblePopup()) m->close();
    }
}

// The about box is opened from each window and closed by OK, Enter, Escape and the close box. Each
// time it is modal while shown, and it is gone afterwards without changing what the window
// underneath shows.
TEST_F(Links, TheAboutBoxOpensFromBothWindowsAndClosesEveryWay) {
    // Each closing way has a name for the trace and a function that performs it on the about box.
    const std::vector<std::pair<const char*, std::function<void(frmAbout*)>>> closings = {
        {"OK", [](frmAbout* a) { QTest::mouseClick(a->cmdOK, Qt::LeftButton); }},
        {"Enter", [](frmAbout* a) { QTest::keyClick(a, Qt::Key_Return); }},
        {"Esc", [](frmAbout* a) { QTest::keyClick(a, Qt::Key_Escape); }},
        {"close box", [](frmAbout* a) { a->close(); }},
    };
    frmDisplay* d = nullptr;
    for (int round = 0; round < 2; ++round) {
        // Both windows derive from TopLevelForm, which provides the About entry used below.
        TopLevelForm* w = main;
        if (round == 1) w = d = reading();
        ASSERT_NE(w, nullptr);
        // The text compared before and after is the display's sun sign or, on the main window, the
        // name box.
        const QString shownBefore = d ? d->lblSunSign->text() : main->txtName->text();
        for (const auto& [how, close] : closings) {
            SCOPED_TRACE(how);
            w->mnuAbout->trigger();
            frmAbout* about = owner->loadedAbout();
            ASSERT_NE(about, nullptr);
            EXPECT_TRUE(about->isVisible());
            // The about box must be the active modal widget, so the window beneath it cannot take
            // input while it is open.
            EXPECT_EQ(QApplication::activeModalWidget(), about);
            close(about);
            // Pending deferred deletions are run before loadedAbout is expected to be nullptr.
            flushDeletes();
            EXPECT_EQ(owner->loadedAbout(), nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(d ? d->lblSunSign->text() : main->txtName->text(), shownBefore);
        }
    }
    // None of the eight openings and closings may end the program or open a page.
    EXPECT_EQ(platform.endCalls, 0);
    EXPECT_TRUE(platform.openedAddresses.empty());
}

// Pins the about box's size, window buttons, background, control geometry, colours, texts, default
// button and initial focus.
TEST_F(Links, TheAboutBoxHoldsItsControlsInPlace) {
    main->mnuAbout_Click();
    frmAbout* a = owner->loadedAbout();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), QStringLiteral("Kelvaro Velmora v1.15"));
    // The size is fixed, and the box has no minimize or maximize button.
    EXPECT_EQ(a->size(), QSize(423, 227));
    EXPECT_FALSE(a->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(a->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(a->palette().color(QPalette::Window), QColor(Qt::white));
    // Each rectangle is x, y, width and height within the about box.
    struct Place {
        QWidget* w;
        QRect rect;
    } places[] = {{a->picIcon, {8, 8, 32, 32}},
                  {a->Label2, {56, 17, 247, 23}},
                  {a->Label1, {8, 48, 408, 57}},
                  {a->Label6, {8, 128, 409, 41}},
                  {a->cmdOK, {332, 200, 84, 23}}};
    for (const Place& p : places)
        EXPECT_EQ(p.w->geometry(), p.rect) << p.w->objectName().toStdString();
    // Only the positions of the two link labels are pinned, not their sizes.
    EXPECT_EQ(a->lblHomePage->pos(), QPoint(144, 104));
    EXPECT_EQ(a->Label5->pos(), QPoint(264, 168));
    EXPECT_EQ(a->Label2->text(), QStringLiteral("Kelvaro Velmora v1.15"));
    EXPECT_EQ(a->Label2->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    EXPECT_EQ(a->Label1->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_TRUE(a->lblHomePage->text().contains(QStringLiteral("www.kelvarovelmora.com")));
    EXPECT_EQ(a->Label5->text(), QStringLiteral("Click here for more details"));
    // OK is both the default button and the focus widget, which is how Enter closes the box.
    EXPECT_TRUE(a->cmdOK->isDefault());
    EXPECT_EQ(a->cmdOK->text(), QStringLiteral("&OK"));
    EXPECT_EQ(a->focusWidget(), a->cmdOK);
    EXPECT_FALSE(a->picIcon->pixmap().isNull());
}

}  // namespace
