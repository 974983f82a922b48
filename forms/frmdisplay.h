#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/report.h"
#include "forms/toplevelform.h"
#include "widgets/ui.h"

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class ImageList;
class WindowOwner;

// The window that shows a reading on three tabs. It holds no reading logic: the generate
// command fills every field before the window is shown. Back unloads it, so each reading fills a
// freshly loaded window.
class frmDisplay : public TopLevelForm {
    Q_OBJECT
public:
    explicit frmDisplay(WindowOwner& owner);
    ~frmDisplay() override;

    void Form_Load();
    void Form_Unload();
    void cmdBack_Click();
    void cmdPrint_Click();
    void mnuFileBack_Click();
    void mnuPrint_Click();
    void Label19_Click();

    // Shows the window in the middle of the screen (see ui::placeOnScreen).
    void showOnScreen();

    // What the report reads back from this window: a value label's caption or a pane's text
    // (line breaks CR LF), or nothing for a value this window does not show.
    std::optional<QString> reportText(engine::ReportValue value) const;

    QFrame* Frame2;
    QTabWidget* SSTab1;
    QWidget* Frame1;
    QWidget* Frame3;
    QWidget* Frame4;
    QFrame* fraFullBrand;
    QPushButton* cmdPrint;
    QPushButton* cmdBack;

    // Tab 0: the sign's rune.
    ui::ValueLabel* lblCorrespondingRuneStone;
    ui::ValueLabel* lblAlternativeName;
    ui::ValueLabel* lblFavorableColor;
    ui::ValueLabel* lblNordicGod;
    ui::ValueLabel* lblKeywards;
    QPlainTextEdit* txtAboutYourRuneStone;
    QLabel* picStone;

    // Tab 1: the sun sign.
    ui::ValueLabel* lblSunSign;
    ui::ValueLabel* lblSunSignElement;
    ui::ValueLabel* lblSunSignNumber;
    ui::ValueLabel* lblSunSignColor;
    ui::ValueLabel* lblSunSignDay;
    ui::ValueLabel* lblSunSignCompatibility;
    ui::ValueLabel* lblSunSignBirthStone;
    ui::ValueLabel* lblSunSignQuality;
    ui::ValueLabel* lblSunSignFamousPersonBorn;
    QPlainTextEdit* txtSunSignPositiveTraits;
    QPlainTextEdit* txtSunSignNegativeTraits;
    QLabel* picSunSign;
    ui::ClickLabel* Label19;  // the "Lucky Color" caption, which links to the co-brand page

    // Tab 2: the favourable planet's rune.
    ui::ValueLabel* lblStoneWithPlanet;
    ui::ValueLabel* lblGodWithPlanet;
    ui::ValueLabel* lblColorWithPlanet;
    ui::ValueLabel* lblFavorablePlanet;
    ui::ValueLabel* lblAlternativeNameWithPlanet;
    ui::ValueLabel* lblKeywardsWithPlanet;
    QPlainTextEdit* txtAboutYourRuneStoneWithPlanet;
    QLabel* picStonewithplanet;

    // The hexagram panes: 0 and 1 on tab 0 (sign's rune), 2 and 3 on tab 2 (planet's rune).
    std::array<QLabel*, 2> Label1;
    std::array<QPlainTextEdit*, 4> txtIching;
    std::array<QLabel*, 4> picIching;

    // The 33 hexagram figures.
    const ImageList& IMG;

    // The File menu; Help, Donate and Make Money Online come with every program window.
    QAction* mnuFileBack;
    QAction* mnuPrint;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool backInProgress_ = false;
    // The controls the report reads, by the value each one shows: a label or a pane.
    std::vector<std::pair<engine::ReportValue, QWidget*>> reportSources_;
};
