#pragma once

#include <string_view>

#include "forms/toplevelform.h"
#include "platform/platform.h"
#include "widgets/imagelist.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class NameBox;
class WindowOwner;

// The main window: a name, a date of birth from three lists, and the command that makes a
// reading. It stays loaded for the whole run; a reading only hides it.
class frmMain : public TopLevelForm {
    Q_OBJECT
public:
    explicit frmMain(WindowOwner& owner);
    ~frmMain() override;

    // Handlers, named after their control and event.
    void Form_Load();
    void Form_Unload();
    void cmdRunicAstrology_Click();
    void cmdExit_Click();
    void cmdOpen_Click();
    void txtName_KeyPress(int& KeyAscii);
    void mnuPreviouslySavedRunicAstrology_Click();
    void mnuGenerateRunicAstrology_Click();
    void mnuExit_Click();
    bool ValidateEntries();
    void DetermineSunSign();

    // The open command after its dialog: checks the path, reads the reading file, puts its values
    // into the name box and the lists and generates the reading. A file named on the command line
    // goes the same way.
    void OpenReadingFile(const QString& path);
    // A file that another copy of the program hands over: whatever is open above the windows is
    // closed as its Cancel would close it, a reading on screen goes back as Back would, and the
    // file is opened as the open command opens it, with this window in front.
    void OpenHandedFile(const QString& path);

    // Controls.
    QGroupBox* Frame2;
    QGroupBox* Frame1;
    QLabel* Label7;
    QGroupBox* Frame3;
    QLabel* Label1;
    NameBox* txtName;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label3;
    QComboBox* cmbDate;
    QComboBox* cmbMonth;
    QComboBox* cmbYear;
    QPushButton* cmdOpen;
    QPushButton* cmdRunicAstrology;
    QPushButton* cmdExit;
    QGroupBox* fraFullBrand;

    // The File menu; Help, Donate and Make Money Online come with every program window.
    QAction* mnuPreviouslySavedRunicAstrology;
    QAction* mnuGenerateRunicAstrology;
    QAction* mnuExit;

    // The pictures a reading copies into the display window.
    ImageList IMGSunsignList;
    ImageList IMGStoneList;
    ImageList IMGStoneListWithPlanet;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A reading file dropped on the window opens as the open command opens a file.
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // Text pasted or dropped into the name box: what may enter, after the same rule as typing.
    QString nameTextArrived(const QString& text);
    void openHandedFile(const QString& path, int attempt);
    void showMessage(std::string_view text, platform::MessageIcon icon);
};
