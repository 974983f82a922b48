#pragma once

#include <QMainWindow>

class QAction;
class QMenu;
class WindowOwner;
namespace ui {
class ClickLabel;
}

// What the main window and the display window share: the maker's banner at the top, the two
// promotional labels at the bottom, and the menu bar's Help menu, Donate and Make Money Online
// entries beside each window's own File menu.
class TopLevelForm : public QMainWindow {
    Q_OBJECT
public:
    ui::ClickLabel* Label61;
    ui::ClickLabel* lblFullBrand;
    ui::ClickLabel* lblCobrand;

    QMenu* mnuFile;
    QMenu* mnuHelp;
    QAction* mnuOnline;
    QAction* mnuVisit;
    QAction* mnuUpdate;
    QAction* mnuAbout;
    QAction* mnuDonate;
    QAction* mnuMakeMoneyOnline;

    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuUpdate_Click();
    void mnuAbout_Click();
    void mnuDonate_Click();
    void mnuMakeMoneyOnline_Click();

protected:
    explicit TopLevelForm(WindowOwner& owner);

    // Adds the File menu, which the window fills.
    QMenu* addFileMenu();
    // Adds the Help menu (its update entry captioned as given, its separators named as given),
    // then Donate and Make Money Online, which act from the menu bar itself.
    void addHelpMenus(const QString& updateCaption, const char* firstSeparator,
                      const char* secondSeparator);
    // Connects the banner and the promotional labels to their pages, once they exist.
    void connectBrandLabels();

    // A menu entry (on the menu bar itself when `menu` is null), named and connected to its
    // handler.
    template <typename Window>
    QAction* entry(QMenu* menu, const char* name, const QString& caption,
                   void (Window::*handler)()) {
        QAction* a = addEntry(menu, name, caption);
        connect(a, &QAction::triggered, this,
                [this, handler] { (static_cast<Window*>(this)->*handler)(); });
        return a;
    }

    WindowOwner& owner_;

private:
    QAction* addEntry(QMenu* menu, const char* name, const QString& caption);
};
