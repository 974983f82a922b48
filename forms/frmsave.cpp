/*
 * Builds the report dialog and fills it once per load. Form_Load starts link detection on the text
 * box and then composes the report: the name comes from the owner's reading, the birth date from
 * the main window's three lists, and every other value from the display window. Save writes the
 * reading's name, day, month and year to a reading file, and Print hands the box to the report
 * printer. Closing the dialog goes through done, which asks the owner to unload it, so Form_Unload
 * stops link detection before the window is retired.
 */
#include "forms/frmsave.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "engine/messages.h"
#include "engine/readingfile.h"
#include "engine/report.h"
#include "forms/frmdisplay.h"
#include "forms/frmmain.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/platform.h"
#include "platform/readingfileio.h"
#include "widgets/brand.h"
#include "widgets/modrtb.h"
#include "widgets/reportprint.h"
#include "widgets/ui.h"

using ui::twRect;

frmSave::frmSave(WindowOwner& owner) : owner_(owner) {
    QWidget* client = ui::fixedDialog(this, "frmSave", QSize(ui::tw(7680), ui::tw(7800)));

    Label14 = ui::linkLine(client, "Label14", brand::forumLineText(), twRect(1747, 0, 4230, 195),
                           ui::kGreen, true);
    Label1 = ui::linkLine(client, "Label1", brand::siteLineText(), twRect(1867, 180, 3990, 195),
                          ui::kGreen, true);

    // The box is read-only for the reader, yet composeReport still writes into it through the
    // box's own insert calls. Undo is off, so those inserts keep no history. Tab moves the focus
    // on instead of typing a tab.
    RTB = new QTextEdit(client);
    RTB->setObjectName(QStringLiteral("RTB"));
    RTB->setGeometry(twRect(8, 390, 7665, 6135));
    RTB->setFont(ui::font(9.75));
    RTB->setAcceptRichText(false);
    RTB->setUndoRedoEnabled(false);
    RTB->setReadOnly(true);
    RTB->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                 Qt::LinksAccessibleByMouse);
    RTB->setTabChangesFocus(true);
    RTB->setAccessibleName(QStringLiteral("Report"));
    {
        // The background and the text colour come from the engine's report colours, so the screen
        // matches what the report runs ask for.
        QPalette p = RTB->palette();
        p.setColor(QPalette::Base, report::qcolor(engine::kReportBackground));
        p.setColor(QPalette::Text, report::qcolor(engine::ScreenRgb(engine::ReportColor::Black)));
        RTB->setPalette(p);
    }

    // Neither button is the window's default: Enter in the report starts nothing.
    cmdSave = ui::button(client, "cmdSave", QStringLiteral("&Save"), twRect(5400, 6570, 1125, 345),
                         8.25, false);
    cmdPrint = ui::button(client, "cmdPrint", QStringLiteral("&Print"),
                          twRect(6540, 6570, 1125, 345), 8.25, false);
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });

    fraFullBrand = ui::plainFrame(client, "fraFullBrand", twRect(8, 6950, 7665, 855));
    const brand::PromoLabels promo = brand::promoLabels(fraFullBrand, twRect(120, 60, 7425, 615));
    lblFullBrand = promo.lblFullBrand;
    lblCobrand = promo.lblCobrand;

    connect(Label1, &ui::ClickLabel::clicked, this, [this] { Label1_Click(); });
    connect(Label14, &ui::ClickLabel::clicked, this, [this] { Label14_Click(); });
    connect(lblCobrand, &ui::ClickLabel::clicked, this, [this] { lblCobrand_Click(); });
    connect(lblFullBrand, &ui::ClickLabel::clicked, this, [this] { lblFullBrand_Click(); });

    // Focus runs top to bottom: the two link lines, the report, the two buttons, then the
    // promotional labels.
    ui::tabOrder({Label14, Label1, RTB, cmdSave, cmdPrint, lblFullBrand, lblCobrand});
    RTB->setFocus();  // the reader starts in the report
}

frmSave::~frmSave() = default;

void frmSave::Form_Load() {
    modRTB::StartLinkDetection(RTB, owner_.platform());
    composeReport();
}

void frmSave::Form_Unload() { modRTB::StopLinkDetection(RTB); }

void frmSave::composeReport() {
    const frmMain* main = owner_.loadedMain();
    const frmDisplay* display = owner_.loadedDisplay();
    // Answers each value the composer asks for. The name always comes from the owner's reading.
    // The birth date needs the main window loaded, and every other value needs the display window.
    // If the needed window is not loaded, the answer is nullopt rather than an empty string.
    auto read = [&](engine::ReportValue v) -> std::optional<std::string> {
        switch (v) {
            case engine::ReportValue::Name:
                return owner_.reading().Name;
            case engine::ReportValue::BirthDate:
                if (!main) return std::nullopt;
                // The date is taken from the lists' shown text, in month, day, year order, not
                // from the reading's own fields.
                return engine::ReportDate(main->cmbMonth->currentText().toStdString(),
                                          main->cmbDate->currentText().toStdString(),
                                          main->cmbYear->currentText().toStdString());
            default:
                if (!display) return std::nullopt;
                if (const std::optional<QString> text = display->reportText(v)) {
                    return text->toStdString();
                }
                return std::nullopt;
        }
    };

    // The box's three operations at its insertion point: bold, color, insert.
    for (const engine::ReportRun& run : engine::ComposeReport(read)) {
        // A run that leaves bold or colour unset keeps whatever an earlier run set. Both calls
        // change the format at the insertion point, and every later insert carries that format.
        if (run.bold) RTB->setFontWeight(*run.bold ? QFont::Bold : QFont::Normal);
        if (run.color) RTB->setTextColor(report::qcolor(engine::ScreenRgb(*run.color)));
        RTB->insertPlainText(ui::qs(run.text));
    }
}

void frmSave::showOnScreen(QWidget* opener) {
    ui::showModalOnScreen(this, opener, owner_.platform());
}

void frmSave::Label1_Click() { modHelp::OpenHomePage(owner_.platform()); }
void frmSave::Label14_Click() { modHelp::OpenHomePage(owner_.platform()); }
void frmSave::lblCobrand_Click() { modHelp::OpenCoBrandPage(owner_.platform()); }
void frmSave::lblFullBrand_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }

void frmSave::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The insertion point stays at the end of the report, but the reader starts at its top.
    RTB->verticalScrollBar()->setValue(0);
}

void frmSave::keyPressEvent(QKeyEvent* e) {
    // Enter presses the button that has the focus and nothing else; Esc closes the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == 0) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        e->accept();
        return;
    }
    // Esc and every other key get QDialog's own handling, which is how Esc reaches done.
    QDialog::keyPressEvent(e);
}

void frmSave::done(int result) {
    // The base call comes first, then the owner unloads the window. The owner only hides it and
    // defers deletion, so this object stays valid until the call returns.
    QDialog::done(result);
    owner_.unloadReport();
}

void frmSave::cmdSave_Click() {
    platform::Platform& p = owner_.platform();
    const QString path =
        p.saveFileName({ui::qs(engine::kAppTitle), QStringLiteral("Kelvaro Velmora | *.vlm"),
                        QStringLiteral("vlm"), this});
    // An empty path means the save dialog was cancelled, so nothing is written.
    if (path.isEmpty()) return;
    const engine::ReadingState& r = owner_.reading();
    // The name and month are handed over as code points, and the day and year as they are. The
    // bytes are written in one piece.
    const std::string bytes =
        engine::ReadingFileBytes({ui::ucs4(QString::fromStdString(r.Name)), r.Day,
                                  ui::ucs4(QString::fromStdString(r.Month)), r.Year});
    // WriteWhole returns a reason only on failure. The message then shows the path and that reason
    // with an OK button. A successful save says nothing.
    if (const std::optional<QString> reason = readingfile::WriteWhole(
            path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())))) {
        p.messageBox(QStringLiteral("The reading could not be saved to this file:\n%1\n\n%2")
                         .arg(path, *reason),
                     ui::qs(engine::kAppTitle), platform::MessageIcon::Critical,
                     platform::MessageButtons::Ok);
    }
}

void frmSave::cmdPrint_Click() {
    // Printing uses the printer's high resolution.
    QPrinter printer(QPrinter::HighResolution);
    // With text selected the dialog offers the selection, and opens with it chosen.
    const bool selected = RTB->textCursor().hasSelection();
    printer.setPrintRange(selected ? QPrinter::Selection : QPrinter::AllPages);
    // Cancelling the printer dialog prints nothing.
    if (!owner_.platform().printerDialog(printer, selected, this)) return;
    // Printing is silent: a print that fails leaves nothing behind and says nothing.
    report::PrintReport(*RTB, printer);
}
