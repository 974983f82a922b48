/*
 * Collects a name and birth date, and on generate validates them, stores them in the reading state
 * the owner holds, looks up the sun sign's table row and writes every label, pane and picture of
 * the display window before hiding itself and showing that window. A saved reading file can arrive
 * through the open dialog, a drop on the window or a path handed to the program, and each route
 * ends in OpenReadingFile, which restores the entries and then runs the same generate step.
 * Entries are read by list index, so Form_Load, which fills the three date lists, has to run
 * before a file is opened or a reading generated. Closing the window and Exit both leave the
 * teardown to the owner's unloadMain.
 */
#include "forms/frmmain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "content/pictures.h"
#include "engine/describe.h"
#include "engine/entryrules.h"
#include "engine/messages.h"
#include "engine/readingfile.h"
#include "engine/signtable.h"
#include "engine/sunsign.h"
#include "forms/frmdisplay.h"
#include "forms/modhelp.h"
#include "forms/modrunicastrology.h"
#include "forms/windowowner.h"
#include "platform/readingfileio.h"
#include "widgets/brand.h"
#include "widgets/namebox.h"
#include "widgets/ui.h"

using platform::MessageIcon;
using ui::twRect;

namespace {

// Makes a named group box at a fixed place; the banner, the outer frame and the promo frame pass
// an empty title.
QGroupBox* frame(QWidget* parent, const char* name, const QString& title, const QRect& geometry) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    // The window's regular font; the style draws a frame's caption in bold.
    return f;
}

// A list labelled by its column heading: a screen reader says "Month, January".
QComboBox* dropDown(QWidget* parent, const char* name, const QRect& geometry, QLabel* heading) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(geometry);
    c->setEditable(false);  // the lists accept no typed text, only their entries
    // Twelve rows show at once, so the month list opens without a scroll bar.
    c->setMaxVisibleItems(12);
    QPalette p = c->palette();
    p.setColor(QPalette::ButtonText, ui::kGreen);
    p.setColor(QPalette::Text, ui::kGreen);
    c->setPalette(p);
    // The accessible name is copied from the heading's text at this moment, and setBuddy lets the
    // heading's shortcut move the focus to the list.
    c->setAccessibleName(heading->text());
    heading->setBuddy(c);
    return c;
}

// A tall button whose caption wraps over several lines.
QPushButton* wrappingButton(QWidget* parent, const char* name, const QString& caption,
                            const QRect& geometry, double points) {
    // The button is given no caption of its own; a word-wrapping child label in the button's font
    // carries the text instead.
    QPushButton* b = ui::button(parent, name, QString(), geometry, points, true);
    auto* text = new QLabel(caption, b);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(b->font());
    // Clicks pass through the label to the button beneath it, so the whole face stays pressable.
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(b);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(text);
    // The button's own text is empty, so the caption is set here as the accessible name for screen
    // readers.
    b->setAccessibleName(caption);
    return b;
}

}  // namespace

// The three picture lists are filled from the pictures module here and indexed by the sign row's
// image fields when a reading is generated.
frmMain::frmMain(WindowOwner& owner)
    : TopLevelForm(owner),
      IMGSunsignList(pictures::sunSigns()),
      IMGStoneList(pictures::signStones()),
      IMGStoneListWithPlanet(pictures::planetStones()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ui::qs(engine::kWindowCaption));
    setFont(ui::plainFont());

    // Sizes and rectangles in this window are given in the units ui::tw and twRect convert, then
    // placed on a client area of fixed size.
    QWidget* client = ui::clientArea(this, QSize(ui::tw(7350), ui::tw(4830)));

    Frame2 = frame(client, "Frame2", QString(), twRect(0, 0, 7335, 615));
    Label61 = brand::linkLabel(Frame2, "Label61", brand::bannerText(), twRect(75, 120, 7140, 585),
                               9, true, false);

    Frame1 = frame(client, "Frame1", QString(), twRect(8, 600, 7335, 2775));
    Label7 = ui::label(Frame1, "Label7",
                       QStringLiteral("Kelvaro Velmora is a simple software that correlates runic "
                                      "divination with the I Ching form of esoteric divination. "
                                      "Enter your personal details and get a reading instantly."),
                       twRect(128, 360, 7095, 735), ui::font(8.25, true), ui::kGreen);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label7->setWordWrap(true);

    Frame3 = frame(Frame1, "Frame3", QStringLiteral("Enter Your Details"),
                   twRect(1800, 1200, 5415, 1455));
    Frame3->setFont(ui::font(8.25, true));  // its caption is bold
    // The frame's controls lie on a panel of the window's regular font, so that none of them
    // has to change its font after it is made (a list that does so builds its drop-down early).
    auto* details = new QWidget(Frame3);
    details->setObjectName(QStringLiteral("details"));
    // The panel covers the whole frame, so the controls placed on it use the frame's own
    // coordinates.
    details->setGeometry(QRect(QPoint(0, 0), Frame3->size()));
    details->setFont(ui::plainFont());
    const QFont fieldFont = ui::font(8.25, true);
    const QFont headingFont = ui::font(8.25, false, true);
    Label1 = ui::label(details, "Label1", QStringLiteral("Name:-"), twRect(120, 360, 705, 195),
                       fieldFont, ui::kBlack);
    txtName = new NameBox(details);
    txtName->setObjectName(QStringLiteral("txtName"));
    // No longer than a reading file holds, so every name saved opens again whole.
    txtName->setMaxLength(static_cast<int>(engine::kNameMaxChars));
    txtName->setGeometry(twRect(1680, 240, 3615, 375));
    {
        QPalette p = txtName->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, ui::kGreen);
        txtName->setPalette(p);
    }
    txtName->setAccessibleName(QStringLiteral("Name"));
    Label4 = ui::label(details, "Label4", QStringLiteral("Date"), twRect(1800, 720, 405, 195),
                       headingFont, ui::kBlack);
    Label5 = ui::label(details, "Label5", QStringLiteral("Month"), twRect(3000, 720, 510, 195),
                       headingFont, ui::kBlack);
    Label6 = ui::label(details, "Label6", QStringLiteral("Year"), twRect(4560, 720, 390, 195),
                       headingFont, ui::kBlack);
    Label3 = ui::label(details, "Label3", QStringLiteral("Date Of Birth:-"),
                       twRect(120, 1080, 1395, 195), fieldFont, ui::kBlack);
    cmbDate = dropDown(details, "cmbDate", twRect(1680, 960, 735, 315), Label4);
    cmbMonth = dropDown(details, "cmbMonth", twRect(2520, 960, 1575, 315), Label5);
    cmbYear = dropDown(details, "cmbYear", twRect(4200, 960, 1095, 315), Label6);
    // Single-line labels grow to their text where this system's font runs wider.
    for (QLabel* l : {Label1, Label4, Label5, Label6, Label3}) {
        // A label only grows: keeping the larger of the old and fitted widths leaves a label whose
        // text already fits, such as Label1 at 705 wide, at its designed size.
        const int width = l->width();
        ui::fitToText(l);
        l->resize(std::max(width, l->width()), l->height());
    }

    cmdOpen = wrappingButton(Frame1, "cmdOpen",
                             QStringLiteral("Click Here To Open Previously Saved Velmora "
                                            "Interpretation"),
                             twRect(120, 1320, 1575, 1335), 9);

    // Enter on a focused button presses that button, as on any desktop.
    cmdRunicAstrology =
        ui::button(client, "cmdRunicAstrology", QStringLiteral("Generate My &Velmora Reading"),
                   twRect(0, 3480, 6135, 465), 8.25, true);
    cmdExit = ui::button(client, "cmdExit", QStringLiteral("&Exit"), twRect(6195, 3480, 1140, 465),
                         8.25, true);

    fraFullBrand = frame(client, "fraFullBrand", QString(), twRect(8, 3960, 7335, 855));
    const brand::PromoLabels promo = brand::promoLabels(fraFullBrand, twRect(120, 165, 7065, 615));
    lblFullBrand = promo.lblFullBrand;
    lblCobrand = promo.lblCobrand;
    brand::bringToFront(lblCobrand, lblFullBrand);  // as loaded, the co-brand label is in front

    // The entries and buttons first, then the links to the maker's pages.
    ui::tabOrder({txtName, cmbDate, cmbMonth, cmbYear, cmdRunicAstrology, cmdOpen, cmdExit, Label61,
                  lblCobrand, lblFullBrand});
    txtName->setFocus();  // first in the tab order: the keyboard starts here

    // The key handler may change the key code in place; txtName_KeyPress writes the filtered code
    // back through the reference.
    txtName->setKeyHandler([this](int& KeyAscii) { txtName_KeyPress(KeyAscii); });
    // Text that arrives as a whole goes through nameTextArrived, and what it returns is the text
    // the box keeps.
    txtName->setTextHandler([this](const QString& text) { return nameTextArrived(text); });
    connect(cmdRunicAstrology, &QPushButton::clicked, this, [this] { cmdRunicAstrology_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connectBrandLabels();

    QMenu* file = addFileMenu();
    mnuPreviouslySavedRunicAstrology =
        entry(file, "mnuPreviouslySavedRunicAstrology",
              QStringLiteral("Open Previously Saved Ruzed Evuzuvira Interpretation"),
              &frmMain::mnuPreviouslySavedRunicAstrology_Click);
    mnuGenerateRunicAstrology = entry(file, "mnuGenerateRunicAstrology",
                                      QStringLiteral("Generate My &Ruzed Evuzuvira Reading"),
                                      &frmMain::mnuGenerateRunicAstrology_Click);
    mnuExit = entry(file, "mnuExit", QStringLiteral("E&xit"), &frmMain::mnuExit_Click);
    addHelpMenus(QStringLiteral("Check for Software &Update"), "mnuHelp1", "mnuHelp2");

    // The layout is fixed: the window keeps its size (see ui::placeOnScreen).
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Lets the drag and drop handlers below receive reading files dropped on the window.
    setAcceptDrops(true);
}

frmMain::~frmMain() = default;

void frmMain::Form_Load() {
    // Every month gets days 1 to 31, so an impossible date such as 31 February is refused later by
    // CheckEntries rather than kept out of the list.
    for (std::string_view month : engine::kMonthNames) cmbMonth->addItem(ui::qs(month));
    for (int day = 1; day <= 31; ++day) cmbDate->addItem(QString::number(day));
    for (int year = engine::kFirstYear; year <= engine::kLastYear; ++year) {
        cmbYear->addItem(QString::number(year));
    }
    // Each list starts on its first entry: day 1, the first month name and kFirstYear.
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(0);
}

void frmMain::Form_Unload() {
    // During the owner's own shutdown this returns at once, so UnloadAllAndEnd is not started a
    // second time from inside it.
    if (!owner_.shuttingDown()) modHelp::UnloadAllAndEnd(owner_);
}

void frmMain::closeEvent(QCloseEvent* e) {
    // The close is accepted and the owner unloads the window, so the title bar's close button
    // takes the same path as Exit.
    e->accept();
    owner_.unloadMain();
}

void frmMain::cmdExit_Click() { owner_.unloadMain(); }

void frmMain::mnuExit_Click() { cmdExit_Click(); }

void frmMain::mnuPreviouslySavedRunicAstrology_Click() { cmdOpen_Click(); }

void frmMain::mnuGenerateRunicAstrology_Click() { cmdRunicAstrology_Click(); }

void frmMain::cmdOpen_Click() {
    platform::Platform& p = owner_.platform();
    // No extension is added to what the person types, so the check on the name's last letters
    // sees the name as it was typed.
    const QString path =
        p.openFileName({QStringLiteral("Select the source file"),
                        QStringLiteral("Kelvaro Velmora (*.vlm)|*.vlm"), QString(), this});
    // A cancelled dialog gives an empty path, which OpenReadingFile ignores.
    OpenReadingFile(path);
}

void frmMain::OpenReadingFile(const QString& path) {
    if (path.isEmpty()) return;
    // Only the last three characters are compared, and case matters: "a.vlm" and "avlm" pass,
    // "a.VLM" is refused with the check-file message.
    if (path.right(3) != u"vlm") {
        showMessage(engine::kMsgCheckFile, MessageIcon::Critical);
        return;
    }
    // A file that cannot be read gives four empty lines, like an empty file.
    const QByteArray bytes =
        readingfile::ReadStart(path, static_cast<qint64>(engine::kReadingFileMaxBytes) + 1)
            .value_or(QByteArray());
    const engine::RestoredReading r = engine::RestoreReading(engine::ReadingFileLines(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
    txtName->setText(ui::fromUcs4(r.name));
    // A field the file did not yield leaves its list where it was; the name is replaced in every
    // case.
    if (r.dayPos) cmbDate->setCurrentIndex(*r.dayPos);
    if (r.monthPos) cmbMonth->setCurrentIndex(*r.monthPos);
    if (r.yearPos) cmbYear->setCurrentIndex(*r.yearPos);
    // The restored entries go through the same validation as typed ones, so a bad date in a file
    // shows the date message and no reading.
    cmdRunicAstrology_Click();
}

void frmMain::OpenHandedFile(const QString& path) { openHandedFile(path, 0); }

// attempt counts the waits; it starts at 0 from OpenHandedFile.
void frmMain::openHandedFile(const QString& path, int attempt) {
    // Dialogs and message boxes run loops of their own: the file waits until they are closed
    // and control is back in the program's main loop. A window that would not close keeps it out.
    const auto tryAgainSoon = [this, path, attempt] {
        // Each retry runs from a zero-delay timer once the main loop has handled what is pending;
        // attempts 0 to 1000 give at most 1001 tries, after which the file is dropped without a
        // message.
        if (attempt < 1000) {
            QTimer::singleShot(0, this,
                               [this, path, attempt] { openHandedFile(path, attempt + 1); });
        }
    };
    // A modal dialog is rejected and any other modal window closed, then the open waits a turn
    // while its loop unwinds.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        tryAgainSoon();
        return;
    }
    // A loop level above 1 means a nested loop, such as a message box's, is still running, so the
    // open waits again.
    if (QThread::currentThread()->loopLevel() > 1) {
        tryAgainSoon();
        return;
    }
    // A display window already loaded is unloaded through its Back path so the reading fills a
    // fresh one, and the main window is then shown and brought to the front.
    if (frmDisplay* d = owner_.loadedDisplay()) d->cmdBack_Click();
    show();
    raise();
    activateWindow();
    OpenReadingFile(path);
}

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData* mime) {
    const QList<QUrl> urls = mime->urls();
    // A drag of several URLs or of one that is not a local file yields an empty string, which both
    // drag handlers and the drop handler take as a refusal.
    if (urls.size() != 1 || !urls.first().isLocalFile()) return {};
    return urls.first().toLocalFile();
}

}  // namespace

// Entering uses the same test as moving, so the cursor shows the same verdict from the first
// moment.
void frmMain::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void frmMain::dragMoveEvent(QDragMoveEvent* e) {
    if (droppedFile(e->mimeData()).isEmpty()) {
        e->ignore();
    } else {
        e->acceptProposedAction();
    }
}

void frmMain::dropEvent(QDropEvent* e) {
    const QString path = droppedFile(e->mimeData());
    if (path.isEmpty()) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Opened once the drop is over, so the program the file came from is not kept waiting on a
    // message or the reading.
    QTimer::singleShot(0, this, [this, path] { OpenReadingFile(path); });
}

void frmMain::keyPressEvent(QKeyEvent* e) {
    // The generate button is the window's default and cancel button: Esc anywhere, and Enter
    // wherever no other button has the focus, start a reading.
    switch (e->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter or Esc held with Ctrl, Alt or Meta is left to the default handling and starts
            // no reading.
            if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
            e->accept();
            cmdRunicAstrology_Click();
            return;
        default:
            break;
    }
    // Every other key gets the main window's usual handling.
    QMainWindow::keyPressEvent(e);
}

void frmMain::showMessage(std::string_view text, MessageIcon icon) {
    // Each message carries the program title and a single OK button.
    owner_.platform().messageBox(ui::qs(text), ui::qs(engine::kAppTitle), icon,
                                 platform::MessageButtons::Ok);
}

void frmMain::txtName_KeyPress(int& KeyAscii) {
    // The verdict carries the code to put in place of the typed one, and a refusal shows the
    // letters-only message.
    const engine::KeyVerdict v = engine::FilterNameKey(static_cast<char32_t>(KeyAscii));
    if (v.refused) showMessage(engine::kMsgOnlyAlphabet, MessageIcon::Information);
    KeyAscii = static_cast<int>(v.code);
}

QString frmMain::nameTextArrived(const QString& text) {
    // Pasted or dropped text is filtered as a whole; on a refusal the message shows once and the
    // filtered text is returned.
    const engine::TextVerdict v = engine::FilterNameText(ui::ucs4(text));
    if (v.refused) showMessage(engine::kMsgOnlyAlphabet, MessageIcon::Information);
    return ui::fromUcs4(v.text);
}

bool frmMain::ValidateEntries() {
    // Only whether the name is empty and the month and day indexes are checked; the year list
    // plays no part.
    switch (engine::CheckEntries(txtName->text().isEmpty(), cmbMonth->currentIndex(),
                                 cmbDate->currentIndex())) {
        case engine::EntryFault::EmptyName:
            showMessage(engine::kMsgEnterName, MessageIcon::None);
            txtName->setFocus();
            return false;
        case engine::EntryFault::ImpossibleDate:
            showMessage(engine::kMsgCorrectDate, MessageIcon::Information);
            return false;
        case engine::EntryFault::None:
            break;
    }
    return true;
}

void frmMain::DetermineSunSign() {
    // When no sign comes back, the SunSign left in the state by an earlier reading stays as it is.
    if (auto sign = engine::SunSignFor(cmbMonth->currentIndex(), cmbDate->currentIndex())) {
        owner_.reading().SunSign = std::string(*sign);
    }
}

void frmMain::cmdRunicAstrology_Click() {
    if (!ValidateEntries()) return;

    engine::ReadingState& state = owner_.reading();
    QString name = txtName->text();
    while (name.startsWith(QLatin1Char(' '))) name.remove(0, 1);
    while (name.endsWith(QLatin1Char(' '))) name.chop(1);
    state.Name = name.toStdString();
    // The year and day are parsed from the list entries, which Form_Load filled with plain
    // numbers.
    state.Year = cmbYear->currentText().trimmed().toShort();
    state.Month = cmbMonth->currentText().trimmed().toStdString();
    state.Day = cmbDate->currentText().trimmed().toShort();
    DetermineSunSign();

    // With no matching row both rune names stay empty and the display fields keep what they held,
    // yet the hexagram step and the display still run below.
    QString signRune;
    QString planetRune;
    if (const engine::SignRecord* row = engine::FindSignRecord(state.SunSign)) {
        frmDisplay& d = owner_.display();
        using ui::qs;
        d.lblSunSign->setText(qs(state.SunSign));
        d.lblCorrespondingRuneStone->setText(qs(row->Rune));
        d.lblKeywards->setText(qs(row->RuneKeywords));
        d.lblAlternativeName->setText(qs(row->RuneAlternativeNames));
        ui::setPaneText(d.txtAboutYourRuneStone, row->RuneText);
        d.lblFavorableColor->setText(qs(row->FavorableColor));
        d.lblNordicGod->setText(qs(row->NordicGod));
        // Each picture is chosen by the image index the sign row names, from the list that matches
        // its tab.
        d.picStone->setPixmap(IMGStoneList.picture(row->RuneImage));
        // The accessible name describes the rune shown, so a screen reader has more than an
        // unlabelled image.
        d.picStone->setAccessibleName(qs(engine::RuneStoneDescription(row->Rune)));
        d.lblFavorablePlanet->setText(qs(row->FavorablePlanet));
        d.lblStoneWithPlanet->setText(qs(row->PlanetRune));
        d.picStonewithplanet->setPixmap(IMGStoneListWithPlanet.picture(row->PlanetRuneImage));
        d.picStonewithplanet->setAccessibleName(qs(engine::RuneStoneDescription(row->PlanetRune)));
        d.lblAlternativeNameWithPlanet->setText(qs(row->PlanetRuneAlternativeNames));
        d.lblKeywardsWithPlanet->setText(qs(row->PlanetRuneKeywords));
        ui::setPaneText(d.txtAboutYourRuneStoneWithPlanet, row->PlanetRuneText);
        d.lblGodWithPlanet->setText(qs(row->PlanetGod));
        d.lblColorWithPlanet->setText(qs(row->PlanetColor));
        d.lblSunSignElement->setText(qs(row->Element));
        d.lblSunSignNumber->setText(qs(row->LuckyNumber));
        d.lblSunSignColor->setText(qs(row->LuckyColor));
        d.lblSunSignDay->setText(qs(row->LuckyDay));
        d.lblSunSignCompatibility->setText(qs(row->Compatibility));
        d.lblSunSignBirthStone->setText(qs(row->BirthStone));
        d.lblSunSignQuality->setText(qs(row->Quality));
        d.lblSunSignFamousPersonBorn->setText(qs(row->FamousPeople));
        ui::setPaneText(d.txtSunSignPositiveTraits, row->PositiveTraits);
        ui::setPaneText(d.txtSunSignNegativeTraits, row->NegativeTraits);
        d.picSunSign->setPixmap(IMGSunsignList.picture(row->SignImage));
        d.picSunSign->setAccessibleName(qs(engine::SignMedallionDescription(row->SignName)));
        // The two rune names picked here are what the hexagram step receives.
        const engine::IchingRunes runes = engine::IchingRuneNames(*row);
        signRune = qs(runes.signRune);
        planetRune = qs(runes.planetRune);
    }
    // Runs after the display's fields are written and before the window is shown, with the two
    // rune names, empty when no row matched.
    modRunicAstrology::FindCorrespondingIching(owner_, signRune, planetRune);
    // The main window hides and the display appears centred; the display's Back unloads it, so the
    // next reading fills a newly loaded window.
    hide();
    owner_.display().showOnScreen();
}
