#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class WindowOwner;
namespace ui {
class ClickLabel;
}

// The about box: the program's name, what it does, and links to the maker's site. Both Help
// menus open it; it is loaded afresh for each showing and unloaded when closed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(WindowOwner& owner);
    ~frmAbout() override;

    void cmdOK_Click();
    void lblHomePage_Click();
    void Label5_Click();

    // Shows the box in the middle of the screen, modally above `opener`, until it is closed.
    void showOnScreen(QWidget* opener);

    QLabel* picIcon;
    QLabel* Label2;
    QLabel* Label1;
    ui::ClickLabel* lblHomePage;
    QLabel* Label6;
    ui::ClickLabel* Label5;
    QFrame* Line2;
    QPushButton* cmdOK;

    void done(int result) override;

private:
    WindowOwner& owner_;
};
