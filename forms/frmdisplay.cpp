/*
 * Builds the result window of a reading. It holds a banner, a three-tab control, promotion links
 * and Print and Back buttons, all laid out in code at twip positions. The tabs show the sign's
 * rune with two hexagrams, the sun sign's characteristics, and the favourable planet's rune with
 * two hexagrams. The value controls start empty here; reportSources_ ties each report value to its
 * control, so reportText can read back what is shown when the report is composed. Back unloads
 * this window through the owner and returns to the main window. Any other unload ends the program
 * through modHelp unless a shutdown is already under way.
 */
#include "forms/frmdisplay.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "engine/messages.h"
#include "forms/frmmain.h"
#include "forms/frmsave.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "widgets/brand.h"

using ui::tw;
using ui::twRect;

namespace {

// Each font is a function-local static, made once on first use and shared by every control that
// asks for it.
const QFont& captionFont() {
    static const QFont f = ui::font(8.25, true, true);
    return f;
}
const QFont& valueFont() {
    static const QFont f = ui::font(8.25, true);
    return f;
}
const QFont& headlineFont() {
    static const QFont f = ui::font(9.75, true);
    return f;
}

QLabel* caption(QWidget* page, const char* name, const QString& text, int left, int top,
                bool clickable = false) {
    // The width is 0 on purpose: fitToText below widens the label to its text, so only left, top
    // and the 195-twip height are fixed.
    const QRect place = twRect(left, top, 0, 195);
    // Only a clickable caption is a ui::ClickLabel, and field relies on that when it casts the
    // result.
    QLabel* l = clickable ? ui::clickLabel(page, name, text, place, captionFont(), ui::kBlack)
                          : ui::label(page, name, text, place, captionFont(), ui::kBlack);
    ui::fitToText(l);
    return l;
}

// A caption and the one-line value beside it, which fits itself to its text. Positions are in
// twips; the caption names the value for screen readers.
ui::ValueLabel* field(QWidget* page, const char* captionName, const QString& captionText,
                      QPoint captionAt, const char* valueName, QPoint valueAt, bool headline,
                      ui::ClickLabel** clickableCaption = nullptr) {
    QLabel* c = caption(page, captionName, captionText, captionAt.x(), captionAt.y(),
                        clickableCaption != nullptr);
    // The cast holds because caption was asked for a clickable label exactly when clickableCaption
    // is non-null.
    if (clickableCaption) *clickableCaption = static_cast<ui::ClickLabel*>(c);
    auto* l = new ui::ValueLabel(page, captionText, true);
    l->setObjectName(QString::fromLatin1(valueName));
    // Only the position is set here; the value label fits itself to its text.
    l->move(tw(valueAt.x()), tw(valueAt.y()));
    l->setFont(headline ? headlineFont() : valueFont());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::kGreen);
    l->setPalette(p);
    return l;
}

// A value in a fixed box two lines high, in which the text wraps, beside its caption.
ui::ValueLabel* wrappingValue(QWidget* page, const char* name, const QRect& geometry,
                              const QString& caption) {
    // Unlike field, this value gets a fixed geometry and wraps inside it; the caller makes its
    // caption separately.
    auto* l = new ui::ValueLabel(page, caption, false);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(valueFont());
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::kGreen);
    l->setPalette(p);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QPlainTextEdit* pane(QWidget* page, const char* name, const QRect& geometry, bool readOnly,
                     const QString& accessibleName) {
    auto* t = new QPlainTextEdit(page);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(geometry);  // the page's regular font is the pane's
    t->setReadOnly(readOnly);
    // There is always a vertical scroll bar and never a horizontal one: long text wraps at the
    // pane's width and scrolls downward.
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves focus on instead of typing a tab character, which lets the window's tab chains
    // below pass through the panes.
    t->setTabChangesFocus(true);
    t->setAccessibleName(accessibleName);
    // Only editable panes are bounded, to ui::kPaneTextBound.
    if (!readOnly) ui::boundText(t, ui::kPaneTextBound);
    return t;
}

// A picture box: shows its picture at the picture's own size, from the top left corner.
QLabel* pictureBox(QWidget* page, const char* name, const QRect& geometry,
                   const QString& accessibleName) {
    auto* l = new QLabel(page);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    // Without scaling, a picture larger than the box is cut off at the right and bottom.
    l->setScaledContents(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAccessibleName(accessibleName);
    return l;
}

}  // namespace

// IMG is taken from the owner before the body runs.
frmDisplay::frmDisplay(WindowOwner& owner) : TopLevelForm(owner), IMG(owner.hexagramFigures()) {
    setObjectName(QStringLiteral("frmDisplay"));
    setWindowTitle(ui::qs(engine::kWindowCaption));
    setFont(ui::plainFont());

    QWidget* client = ui::clientArea(this, QSize(tw(9795), tw(7920)));

    // The frame's top is at -40 twips, so its upper edge sits just above the client area.
    Frame2 = ui::plainFrame(client, "Frame2", twRect(0, -40, 9800, 615));
    Label61 = brand::linkLabel(Frame2, "Label61", brand::bannerText(), twRect(120, 120, 9480, 585),
                               9, true, false);

    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(twRect(0, 585, 9795, 6470));
    SSTab1->setDocumentMode(false);
    // Each tab page is a white holder widget with one plain frame inside. The lambda returns the
    // frame, not the holder, and the frame parents that page's controls.
    auto addPage = [this](const char* name, const QString& title) {
        auto* holder = new QWidget;
        ui::makeWhite(holder);
        QFrame* f = ui::plainFrame(holder, name, QRect(0, 0, tw(9800), tw(6100)));
        f->setFont(ui::plainFont());
        // The page's panes are white with dark green text, and take that from the page.
        QPalette p = f->palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, ui::kGreen);
        f->setPalette(p);
        // Tabs are added in order: Frame1 is index 0, Frame3 index 1 and Frame4 index 2, the
        // numbering the comments below use.
        SSTab1->addTab(holder, title);
        return f;
    };
    Frame1 = addPage("Frame1", QStringLiteral("Sun Sign Velmora"));
    Frame3 = addPage("Frame3", QStringLiteral("Sun Sign"));
    Frame4 = addPage("Frame4", QStringLiteral("Planet Velmora"));

    // Tab 0: the sign's rune and its two hexagrams.
    lblCorrespondingRuneStone = field(Frame1, "Label3", QStringLiteral("Corresponding Rune Stone"),
                                      {240, 160}, "lblCorrespondingRuneStone", {3240, 137}, true);
    // Values on tabs 0 and 2 start 3240 twips from the left, and those on tab 1 start at 2640.
    lblAlternativeName = field(Frame1, "Label16", QStringLiteral("Alternative Names"), {240, 512},
                               "lblAlternativeName", {3240, 512}, false);
    lblFavorableColor = field(Frame1, "Label5", QStringLiteral("Favorable Color"), {240, 864},
                              "lblFavorableColor", {3240, 864}, false);
    lblNordicGod = field(Frame1, "Label6", QStringLiteral("Nordic God"), {240, 1216},
                         "lblNordicGod", {3240, 1216}, false);
    // This call and the other bare caption calls keep no pointer; the page owns the label.
    caption(Frame1, "Label12", QStringLiteral("Keyword"), 240, 1575);
    lblKeywards = wrappingValue(Frame1, "lblKeywards", twRect(3240, 1568, 4425, 420),
                                QStringLiteral("Keyword"));
    caption(Frame1, "Label20", QStringLiteral("Characteristics"), 240, 1920);
    txtAboutYourRuneStone = pane(Frame1, "txtAboutYourRuneStone", twRect(240, 2160, 7455, 810),
                                 true, QStringLiteral("About your rune stone"));
    picStone = pictureBox(Frame1, "picStone", twRect(7960, 705, 1695, 2265),
                          QStringLiteral("Rune stone picture"));

    // Tab 1: the sun sign's characteristics.
    lblSunSign = field(Frame3, "Label15", QStringLiteral("Your Sun Sign"), {240, 360}, "lblSunSign",
                       {2640, 360}, true);
    lblSunSignElement = field(Frame3, "Label11", QStringLiteral("Element"), {240, 792},
                              "lblSunSignElement", {2640, 792}, false);
    lblSunSignNumber = field(Frame3, "Label23", QStringLiteral("Lucky Number"), {240, 1224},
                             "lblSunSignNumber", {2640, 1224}, false);
    // Lucky Color is the one clickable caption. Its ClickLabel is stored in Label19, which is
    // connected to Label19_Click further down.
    lblSunSignColor = field(Frame3, "Label19", QStringLiteral("Lucky Color"), {240, 1656},
                            "lblSunSignColor", {2640, 1656}, false, &Label19);
    lblSunSignDay = field(Frame3, "Label21", QStringLiteral("Lucky Day"), {240, 2088},
                          "lblSunSignDay", {2640, 2088}, false);
    lblSunSignCompatibility = field(Frame3, "Label17", QStringLiteral("Compatibility"), {240, 2520},
                                    "lblSunSignCompatibility", {2640, 2520}, false);
    lblSunSignBirthStone = field(Frame3, "Label27", QStringLiteral("Birthstone"), {240, 2952},
                                 "lblSunSignBirthStone", {2640, 2952}, false);
    lblSunSignQuality = field(Frame3, "Label29", QStringLiteral("Quality"), {240, 3390},
                              "lblSunSignQuality", {2640, 3390}, false);
    {
        // Made with ui::label at a fixed size rather than with caption, so this long caption wraps
        // onto two lines instead of widening.
        QLabel* l = ui::label(Frame3, "Label31",
                              QStringLiteral("Famous Personalities born under this sign"),
                              twRect(240, 3960, 2175, 435), captionFont(), ui::kBlack);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    lblSunSignFamousPersonBorn =
        wrappingValue(Frame3, "lblSunSignFamousPersonBorn", twRect(2640, 3960, 5820, 435),
                      QStringLiteral("Famous Personalities born under this sign"));
    caption(Frame3, "Label13", QStringLiteral("Positive Traits"), 240, 4440);
    txtSunSignPositiveTraits =
        pane(Frame3, "txtSunSignPositiveTraits", twRect(240, 4680, 4575, 1335), true,
             QStringLiteral("Positive traits"));
    caption(Frame3, "Label2", QStringLiteral("Negative Traits"), 5055, 4440);
    txtSunSignNegativeTraits =
        pane(Frame3, "txtSunSignNegativeTraits", twRect(5040, 4680, 4560, 1335), true,
             QStringLiteral("Negative traits"));
    picSunSign = pictureBox(Frame3, "picSunSign", twRect(6585, 480, 3030, 3030),
                            QStringLiteral("Sun sign picture"));

    // Tab 2: the favourable planet, its rune and the rune's two hexagrams.
    lblStoneWithPlanet = field(Frame4, "Label7", QStringLiteral("Stone Associated With Planet"),
                               {240, 50}, "lblStoneWithPlanet", {3240, 27}, true);
    lblGodWithPlanet = field(Frame4, "Label8", QStringLiteral("God Associated With Planet"),
                             {240, 381}, "lblGodWithPlanet", {3240, 381}, false);
    lblColorWithPlanet = field(Frame4, "Label9", QStringLiteral("Color Associated With Planet"),
                               {240, 712}, "lblColorWithPlanet", {3240, 712}, false);
    lblFavorablePlanet = field(Frame4, "Label4", QStringLiteral("Your Favorable Planet is"),
                               {240, 1043}, "lblFavorablePlanet", {3240, 1043}, false);
    lblAlternativeNameWithPlanet =
        field(Frame4, "Label18", QStringLiteral("Alternative Names"), {240, 1374},
              "lblAlternativeNameWithPlanet", {3240, 1374}, false);
    caption(Frame4, "Label22", QStringLiteral("Keywords"), 240, 1710);
    lblKeywardsWithPlanet = wrappingValue(
        Frame4, "lblKeywardsWithPlanet", twRect(3240, 1705, 4635, 420), QStringLiteral("Keywords"));
    caption(Frame4, "Label24", QStringLiteral("Characteristics"), 240, 2040);
    txtAboutYourRuneStoneWithPlanet =
        pane(Frame4, "txtAboutYourRuneStoneWithPlanet", twRect(240, 2280, 7335, 735), true,
             QStringLiteral("About the planet's rune stone"));
    picStonewithplanet = pictureBox(Frame4, "picStonewithplanet", twRect(7920, 750, 1695, 2265),
                                    QStringLiteral("Planet rune stone picture"));

    // The hexagram panes, two on tab 0 and two on tab 2.
    const QString hexagramCaption = QStringLiteral("Corresponding IChing Hexagram");
    for (int i = 0; i < 2; ++i) {
        QWidget* page = i == 0 ? Frame1 : Frame4;
        // The object names look like array elements: "Label1(0)" and "Label1(1)".
        const QByteArray name = "Label1(" + QByteArray::number(i) + ')';
        QLabel* l = caption(page, name.constData(), hexagramCaption, 240, 3050);
        l->setPalette(page->palette());  // in the window's own text colour
        Label1[static_cast<std::size_t>(i)] = l;
    }
    // m picks the page, the row and the names. m = 3 gives Frame4, top 4800, accessible name
    // "Planet rune hexagram 2", and picIching(3) and txtIching(3). Indices 0 and 1 are the sign
    // rune's hexagrams on tab 0, and 2 and 3 the planet rune's on tab 2, matching txtIching0..3 in
    // reportSources_.
    for (int m = 0; m < 4; ++m) {
        QWidget* page = m < 2 ? Frame1 : Frame4;
        const int top = m % 2 == 0 ? 3360 : 4800;
        const QByteArray pic = "picIching(" + QByteArray::number(m) + ')';
        const QByteArray txt = "txtIching(" + QByteArray::number(m) + ')';
        const QString which = (m < 2 ? QStringLiteral("Sign rune hexagram %1")
                                     : QStringLiteral("Planet rune hexagram %1"))
                                  .arg(m % 2 + 1);
        picIching[static_cast<std::size_t>(m)] =
            pictureBox(page, pic.constData(), twRect(240, top, 1215, 1155), which);
        // Hexagram panes are created editable, so pane gives them the text bound.
        txtIching[static_cast<std::size_t>(m)] =
            pane(page, txt.constData(), twRect(1680, top, 7935, 1155), false, which);
    }

    fraFullBrand = ui::plainFrame(client, "fraFullBrand", twRect(0, 7050, 7185, 855));
    // promoLabels builds both promotion labels inside fraFullBrand; only their pointers are kept
    // here.
    const brand::PromoLabels promo = brand::promoLabels(fraFullBrand, twRect(120, 120, 6945, 615));
    lblFullBrand = promo.lblFullBrand;
    lblCobrand = promo.lblCobrand;

    // Neither button is the window's default: Enter and Esc start nothing here.
    cmdPrint = ui::button(client, "cmdPrint", QStringLiteral("&Print"),
                          twRect(7200, 7200, 1260, 465), 8.25, false);
    cmdBack = ui::button(client, "cmdBack", QStringLiteral("&Back"), twRect(8520, 7200, 1260, 465),
                         8.25, false);
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(Label19, &ui::ClickLabel::clicked, this, [this] { Label19_Click(); });
    // This runs after Label61, lblFullBrand and lblCobrand exist.
    connectBrandLabels();

    QMenu* file = addFileMenu();
    // Both menu items forward to the button handlers, so a menu item and its button behave the
    // same.
    mnuFileBack =
        entry(file, "mnuFileBack", QStringLiteral("&Back"), &frmDisplay::mnuFileBack_Click);
    mnuPrint = entry(file, "mnuPrint", QStringLiteral("&Print"), &frmDisplay::mnuPrint_Click);
    addHelpMenus(QStringLiteral("&Check for Software Update"), "mnuFileSep1", "mnuFileSep2");

    using V = engine::ReportValue;
    // Pairs every report value this window shows with its control, each value once. Name,
    // BirthDate and None are absent, so reportText gives nothing for them.
    reportSources_ = {
        {V::lblSunSign, lblSunSign},
        {V::lblCorrespondingRuneStone, lblCorrespondingRuneStone},
        {V::lblAlternativeName, lblAlternativeName},
        {V::lblFavorableColor, lblFavorableColor},
        {V::lblNordicGod, lblNordicGod},
        {V::lblKeywards, lblKeywards},
        {V::txtAboutYourRuneStone, txtAboutYourRuneStone},
        {V::txtIching0, txtIching[0]},
        {V::txtIching1, txtIching[1]},
        {V::lblFavorablePlanet, lblFavorablePlanet},
        {V::lblGodWithPlanet, lblGodWithPlanet},
        {V::lblColorWithPlanet, lblColorWithPlanet},
        {V::lblStoneWithPlanet, lblStoneWithPlanet},
        {V::lblAlternativeNameWithPlanet, lblAlternativeNameWithPlanet},
        {V::lblKeywardsWithPlanet, lblKeywardsWithPlanet},
        {V::txtAboutYourRuneStoneWithPlanet, txtAboutYourRuneStoneWithPlanet},
        {V::txtIching2, txtIching[2]},
        {V::txtIching3, txtIching[3]},
        {V::lblSunSignElement, lblSunSignElement},
        {V::lblSunSignNumber, lblSunSignNumber},
        {V::lblSunSignColor, lblSunSignColor},
        {V::lblSunSignDay, lblSunSignDay},
        {V::lblSunSignCompatibility, lblSunSignCompatibility},
        {V::lblSunSignBirthStone, lblSunSignBirthStone},
        {V::lblSunSignQuality, lblSunSignQuality},
        {V::lblSunSignFamousPersonBorn, lblSunSignFamousPersonBorn},
        {V::txtSunSignPositiveTraits, txtSunSignPositiveTraits},
        {V::txtSunSignNegativeTraits, txtSunSignNegativeTraits},
    };

    // Top to bottom, and along the bottom row from left to right; Tab meets only what the tab
    // on show holds.
    // Inside the tab control first, from its row of tabs through each page's panes; then the
    // window, with the tab control as one stop among the others.
    ui::tabOrder({SSTab1->focusProxy(), txtAboutYourRuneStone, txtIching[0], txtIching[1], Label19,
                  txtSunSignPositiveTraits, txtSunSignNegativeTraits,
                  txtAboutYourRuneStoneWithPlanet, txtIching[2], txtIching[3]});
    // SSTab1 is one stop in the window's chain; the chain inside it was set just above.
    ui::tabOrder({Label61, SSTab1, lblFullBrand, lblCobrand, cmdPrint, cmdBack});
    // Focus starts on the tab control.
    SSTab1->setFocus();

    // The window has no maximise button, since its layout uses fixed positions.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

frmDisplay::~frmDisplay() = default;

// Each load opens on the first tab, whichever tab was shown last.
void frmDisplay::Form_Load() { SSTab1->setCurrentIndex(0); }

void frmDisplay::Form_Unload() {
    // Back and a shutdown already under way unload this window without ending the program.
    if (backInProgress_ || owner_.shuttingDown()) return;
    // Otherwise, unloading this window ends the whole program.
    modHelp::UnloadAllAndEnd(owner_);
}

void frmDisplay::closeEvent(QCloseEvent* e) {
    // The close is accepted and the unloading is left to the owner's unloadDisplay. Unlike Back,
    // this path leaves backInProgress_ unset.
    e->accept();
    owner_.unloadDisplay();
}

void frmDisplay::cmdBack_Click() {
    // Set before unloadDisplay, so that Form_Unload, if it runs during that unload, sees Back
    // under way and does not end the program.
    backInProgress_ = true;
    owner_.unloadDisplay();
    frmMain& main = owner_.main();
    main.show();
    main.activateWindow();
    // Runs only after the main window has been shown and activated, and passes it to the owner.
    owner_.prepareDisplayAfterPainting(&main);
}

// Print opens the report window, with this window as its opener.
void frmDisplay::cmdPrint_Click() { owner_.report().showOnScreen(this); }

void frmDisplay::mnuFileBack_Click() { cmdBack_Click(); }

void frmDisplay::mnuPrint_Click() { cmdPrint_Click(); }

void frmDisplay::Label19_Click() { modHelp::OpenCoBrandPage(owner_.platform()); }

// A linear search of reportSources_: a pane's text comes through ui::paneText and a label's
// through text(). A value that is not listed, or whose control is neither kind, gives nothing, and
// the report then leaves that value and its line breaks out.
std::optional<QString> frmDisplay::reportText(engine::ReportValue value) const {
    for (const auto& [shown, control] : reportSources_) {
        if (shown != value) continue;
        if (const auto* pane = qobject_cast<const QPlainTextEdit*>(control)) {
            return ui::paneText(pane);
        }
        if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    }
    return std::nullopt;
}

void frmDisplay::showOnScreen() {
    // The window is placed first and then shown and activated, so it appears where it was placed.
    ui::placeOnScreen(this);
    show();
    activateWindow();
}
