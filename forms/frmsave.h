#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class WindowOwner;
namespace ui {
class ClickLabel;
}

// The report window: the reading on the display window as one formatted document, which can be
// printed, and the command that saves the reading's inputs to a reading file. It is shown
// modally and composed afresh each time it loads; closing it unloads it.
class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(WindowOwner& owner);
    ~frmSave() override;

    void Form_Load();
    void Form_Unload();
    void cmdSave_Click();
    void cmdPrint_Click();

    // Shows the window in the middle of the screen, modally above `opener`, until it is closed.
    void showOnScreen(QWidget* opener);

    void Label1_Click();
    void Label14_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();

    ui::ClickLabel* Label14;
    ui::ClickLabel* Label1;
    QTextEdit* RTB;
    QPushButton* cmdSave;
    QPushButton* cmdPrint;
    QFrame* fraFullBrand;
    ui::ClickLabel* lblFullBrand;
    ui::ClickLabel* lblCobrand;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void composeReport();

    WindowOwner& owner_;
};
