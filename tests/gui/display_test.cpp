/*
 * Checks the reading window that opens once the main window accepts a name and birth date. Each
 * reading must fill labels, read-only panes, pictures and four I Ching panes from the engine's
 * sign and hexagram tables. Most cases call the fixture's generate helper, which returns the
 * loaded display window or nullptr when the entry is refused, and then press Back before the next
 * case. Other cases cover the tab and pane state after Back and the hidden display window built
 * ahead of time. They also cover ending the program, fixed geometry, direct
 * FindCorrespondingIching calls, screen-reader names and whether each window shows its whole
 * layout.
 */
#include <array>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "engine/iching.h"
#include "engine/signtable.h"
#include "forms/frmabout.h"
#include "forms/frmsave.h"
#include "forms/modhelp.h"
#include "forms/modrunicastrology.h"
#include "guifixture.h"
#include "widgets/ui.h"

namespace {

// Returns the text before the first newline, which is the hexagram title, or the whole text when
// there is no newline.
QString firstLine(const QPlainTextEdit* pane) { return pane->toPlainText().section(u'\n', 0, 0); }

bool samePicture(const QLabel* box, const QPixmap& expected) {
    // A null expected pixmap fails at once, so two missing pictures can never compare equal;
    // comparing as QImage compares pixels rather than pixmap handles.
    return !expected.isNull() && box->pixmap().toImage() == expected.toImage();
}

class Reading : public GuiTest {};

// One birthday per sign, with the hexagrams each reading must show: the titles of panes 0..3
// and the figure beside each pane.
TEST_F(Reading, EverySignShowsItsRunesHexagramsAndFigures) {
    // slotNumbers index HexagramTable and figures index the display's IMG list; they differ, e.g.
    // Aries slot 2 is drawn with figure 3, and Taurus panes 0 and 1 share figure 16.
    struct Case {
        int day, month;
        const char* sign;
        std::array<int, 4> slotNumbers;
        std::array<int, 4> figures;
    } cases[] = {
        {21, 3, "Aries", {2, 3, 32, 33}, {3, 4, 23, 24}},
        {21, 4, "Taurus", {20, 21, 34, 35}, {16, 16, 22, 25}},
        {21, 5, "Gemini", {8, 9, 34, 35}, {8, 9, 22, 25}},
        {21, 6, "Cancer", {24, 25, 30, 31}, {13, 12, 21, 22}},
        {21, 7, "Leo", {42, 43, 40, 41}, {32, 33, 30, 31}},
        {21, 8, "Virgo", {6, 7, 34, 35}, {6, 7, 22, 25}},
        {10, 10, "Libra", {4, 5, 34, 35}, {5, 6, 22, 25}},
        {21, 10, "Scorpio", {26, 27, 32, 33}, {15, 14, 23, 24}},
        {21, 11, "Sagittarius", {14, 15, 10, 11}, {14, 15, 10, 11}},
        {21, 12, "Capricorn", {18, 19, 22, 23}, {18, 18, 17, 16}},
        {20, 1, "Aquarius", {0, 1, 22, 23}, {1, 2, 17, 16}},
        {19, 2, "Pisces", {12, 13, 10, 11}, {12, 13, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        frmDisplay* d = generate(QStringLiteral("ANNA"), c.day, c.month, 1980);
        ASSERT_NE(d, nullptr);
        // Generating a reading hides the main window, and Back must show it again.
        EXPECT_FALSE(main->isVisible());
        EXPECT_EQ(owner->reading().SunSign, c.sign);
        for (std::size_t m = 0; m < 4; ++m) {
            // The cast is needed because the table is indexed by size_t while the case holds ints.
            const auto& slot = engine::HexagramTable()[static_cast<std::size_t>(c.slotNumbers[m])];
            EXPECT_EQ(firstLine(d->txtIching[m]), ui::qs(slot.Title)) << "pane " << m;
            // The whole pane body must equal the engine's text for the same slot, not just its
            // title line.
            EXPECT_EQ(ui::paneText(d->txtIching[m]), ui::qs(engine::PaneText(c.slotNumbers[m])));
            EXPECT_TRUE(samePicture(d->picIching[m], d->IMG.picture(c.figures[m])))
                << "figure beside pane " << m;
        }
        // Back returns to the main window so that the next birthday starts from it, as a user
        // would.
        d->cmdBack_Click();
        EXPECT_TRUE(main->isVisible());
    }
    // None of the twelve readings may raise a message box.
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Reading, EveryFieldOfTheSignsRowReachesItsControl) {
    for (const engine::SignRecord& row : engine::SignTable()) {
        SCOPED_TRACE(std::string(row.SignName));
        // A day in the middle of the sign's period.
        const int month = static_cast<int>(&row - engine::SignTable().data() + 3) % 12 + 1;
        frmDisplay* d = generate(QStringLiteral("ANNA"), 5, month, 1975);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(owner->reading().SunSign, row.SignName);
        using ui::qs;
        // Pairs each value label with the field of the sign's row it must show; the same twenty
        // labels are counted in the accessibility case.
        const std::pair<QLabel*, std::string_view> labels[] = {
            {d->lblSunSign, row.SignName},
            {d->lblCorrespondingRuneStone, row.Rune},
            {d->lblKeywards, row.RuneKeywords},
            {d->lblAlternativeName, row.RuneAlternativeNames},
            {d->lblFavorableColor, row.FavorableColor},
            {d->lblNordicGod, row.NordicGod},
            {d->lblFavorablePlanet, row.FavorablePlanet},
            {d->lblStoneWithPlanet, row.PlanetRune},
            {d->lblAlternativeNameWithPlanet, row.PlanetRuneAlternativeNames},
            {d->lblKeywardsWithPlanet, row.PlanetRuneKeywords},
            {d->lblGodWithPlanet, row.PlanetGod},
            {d->lblColorWithPlanet, row.PlanetColor},
            {d->lblSunSignElement, row.Element},
            {d->lblSunSignNumber, row.LuckyNumber},
            {d->lblSunSignColor, row.LuckyColor},
            {d->lblSunSignDay, row.LuckyDay},
            {d->lblSunSignCompatibility, row.Compatibility},
            {d->lblSunSignBirthStone, row.BirthStone},
            {d->lblSunSignQuality, row.Quality},
            {d->lblSunSignFamousPersonBorn, row.FamousPeople},
        };
        for (const auto& [label, text] : labels) {
            EXPECT_EQ(label->text(), qs(text)) << label->objectName().toStdString();
            // A one-line value is never cut off.
            if (!label->wordWrap()) {
                // Only labels that do not wrap are checked, since a wrapping label may be narrower
                // than its one-line size hint.
                EXPECT_GE(label->width(), label->sizeHint().width());
            }
        }
        const std::pair<QPlainTextEdit*, std::string_view> panes[] = {
            {d->txtAboutYourRuneStone, row.RuneText},
            {d->txtAboutYourRuneStoneWithPlanet, row.PlanetRuneText},
            {d->txtSunSignPositiveTraits, row.PositiveTraits},
            {d->txtSunSignNegativeTraits, row.NegativeTraits},
        };
        for (const auto& [pane, text] : panes) {
            EXPECT_EQ(ui::paneText(pane), qs(text)) << pane->objectName().toStdString();
            // The description panes are read-only, unlike the I Ching panes checked at the end of
            // the layout case.
            EXPECT_TRUE(pane->isReadOnly());
        }
        // The sign pictures come from the main window's image lists, indexed by the row's image
        // fields.
        EXPECT_TRUE(samePicture(d->picStone, main->IMGStoneList.picture(row.RuneImage)));
        EXPECT_TRUE(samePicture(d->picStonewithplanet,
                                main->IMGStoneListWithPlanet.picture(row.PlanetRuneImage)));
        EXPECT_TRUE(samePicture(d->picSunSign, main->IMGSunsignList.picture(row.SignImage)));
        d->cmdBack_Click();
    }
}

TEST_F(Reading, StoresTheTrimmedNameAndTheDateAndHandsOverTeiwazForLibra) {
    main->txtName->clear();
    // The name box upper-cases as it is typed but keeps the spaces; trimming happens only when the
    // reading is stored.
    QTest::keyClicks(main->txtName, QStringLiteral("  anna  "));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("  ANNA  "));
    pickDate(21, 3, 1980);
    // Return in the name box asks for a reading, so no button click is needed.
    QTest::keyClick(main->txtName, Qt::Key_Return);
    frmDisplay* d = owner->loadedDisplay();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->isVisible());
    const engine::ReadingState& s = owner->reading();
    EXPECT_EQ(s.Name, "ANNA");
    EXPECT_EQ(s.Year, 1980);
    // The month is stored as its name, while the day and year stay numbers.
    EXPECT_EQ(s.Month, "March");
    EXPECT_EQ(s.Day, 21);
    EXPECT_EQ(s.SunSign, "Aries");
    EXPECT_EQ(d->lblCorrespondingRuneStone->text(), QStringLiteral("Fehu"));
    d->cmdBack_Click();

    // A name of spaces passes validation and is stored trimmed to an empty string.
    d = generate(QStringLiteral("   "), 10, 10, 1975);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(owner->reading().Name, "");
    EXPECT_EQ(owner->reading().SunSign, "Libra");
    EXPECT_EQ(d->lblCorrespondingRuneStone->text(), QStringLiteral("Tiwaz"));
    EXPECT_EQ(d->lblStoneWithPlanet->text(), QStringLiteral("Ansuz"));
    EXPECT_EQ(firstLine(d->txtIching[0]), QStringLiteral("Stripping Away (Valley of Shadow)"));
}

TEST_F(Reading, BackKeepsTheEntriesAndTheNextReadingStartsAfresh) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    EXPECT_EQ(d->SSTab1->tabText(0), QStringLiteral("Sun Sign Velmora"));
    EXPECT_EQ(d->SSTab1->tabText(1), QStringLiteral("Sun Sign"));
    EXPECT_EQ(d->SSTab1->tabText(2), QStringLiteral("Planet Velmora"));
    // Remembers pane 2's generated text, so that the next reading can be shown to restore it.
    const QString fresh = ui::paneText(d->txtIching[2]);
    d->SSTab1->setCurrentIndex(2);
    d->txtIching[2]->setFocus();
    // The I Ching panes accept typing, so the user's note changes pane 2.
    QTest::keyClicks(d->txtIching[2], QStringLiteral("my own note"));
    EXPECT_NE(ui::paneText(d->txtIching[2]), fresh);
    QTest::keyClicks(d->txtAboutYourRuneStone, QStringLiteral("x"));  // read-only: no change
    EXPECT_EQ(ui::paneText(d->txtAboutYourRuneStone),
              ui::qs(engine::FindSignRecord("Aries")->RuneText));

    // A QPointer turns null once the window is deleted, which shows whether Back disposed of it.
    QPointer<frmDisplay> first = d;
    QTest::mouseClick(d->cmdBack, Qt::LeftButton);
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(platform.endCalls, 0);
    EXPECT_EQ(main->txtName->text(), QStringLiteral("ANNA"));
    // Back keeps the main window's entries as they were before the reading.
    EXPECT_EQ(main->cmbDate->currentText(), QStringLiteral("21"));
    EXPECT_EQ(main->cmbMonth->currentText(), QStringLiteral("March"));
    EXPECT_EQ(main->cmbYear->currentText(), QStringLiteral("1980"));
    flushDeletes();
    // The first display window is gone by the time deferred deletions have run.
    EXPECT_TRUE(first.isNull());

    d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    // The new window shows tab 0 again, and the user's note is gone from pane 2.
    EXPECT_EQ(ui::paneText(d->txtIching[2]), fresh);

    // Once the main window is painted after Back, the next display window is built ahead,
    // hidden and not loaded; the reading then loads that one, on its first tab, filled afresh.
    d->SSTab1->setCurrentIndex(2);
    d->cmdBack_Click();
    // The prepared window appears only after some event processing, so events are processed up to
    // three times; the bound keeps the loop finite, and the ASSERT below reports a window that
    // never appears.
    for (int i = 0; i < 3 && !owner->preparedDisplay(); ++i) QCoreApplication::processEvents();
    QPointer<frmDisplay> prepared = owner->preparedDisplay();
    ASSERT_FALSE(prepared.isNull());
    EXPECT_FALSE(prepared->isVisible());
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    d = generate(QStringLiteral("BO"), 10, 10, 1975);
    ASSERT_NE(d, nullptr);
    // The reading reuses the prepared window itself and empties the owner's prepared slot, so it
    // is not used twice.
    EXPECT_EQ(d, prepared.data());
    EXPECT_EQ(owner->preparedDisplay(), nullptr);
    // The prepared window starts on tab 0 with Libra values, even though the previous window was
    // left on tab 2.
    EXPECT_EQ(d->SSTab1->currentIndex(), 0);
    EXPECT_EQ(d->lblSunSign->text(), QStringLiteral("Libra"));
    EXPECT_EQ(d->lblCorrespondingRuneStone->text(), QStringLiteral("Tiwaz"));
}

TEST_F(Reading, ARefusedEntryChangesNothing) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    d->cmdBack_Click();
    // 31 April is refused: generate returns nullptr after exactly one message.
    EXPECT_EQ(generate(QStringLiteral("BEA"), 31, 4, 1990), nullptr);
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    EXPECT_TRUE(main->isVisible());
    // A refused entry leaves the previous reading's stored name, sign and year untouched.
    EXPECT_EQ(owner->reading().Name, "ANNA");
    EXPECT_EQ(owner->reading().SunSign, "Aries");
    EXPECT_EQ(owner->reading().Year, 1980);
}

TEST_F(Reading, ClosingTheDisplayWindowEndsTheProgramButEnterAndEscDoNothing) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    // Esc on Back and Return on Print must trigger neither button and must not close the window.
    QTest::keyClick(d->cmdBack, Qt::Key_Escape);
    QTest::keyClick(d->cmdPrint, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(platform.endCalls, 0);

    // Closing the display window is accepted, and it ends the whole program, unloading both
    // windows, not only itself.
    EXPECT_TRUE(d->close());
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(owner->ended());
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    EXPECT_EQ(owner->loadedMain(), nullptr);
}

TEST_F(Reading, AShutdownUnloadsTheDisplayWindowWithoutStartingASecondOne) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    // The shutdown ends the program once and unloads both windows, and the display window ends up
    // hidden.
    modHelp::UnloadAllAndEnd(*owner);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
    EXPECT_EQ(owner->loadedMain(), nullptr);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Reading, DisplayLayoutAndPicturesAtTheirOwnSize) {
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Kelvaro Velmora v1.15"));
    // The client area has a fixed size, and each control below has a fixed rectangle relative to
    // its parent.
    EXPECT_EQ(d->centralWidget()->size(), QSize(653, 528));
    const std::pair<QWidget*, QRect> places[] = {
        {d->SSTab1, {0, 39, 653, 431}},         {d->cmdPrint, {480, 480, 84, 31}},
        {d->cmdBack, {568, 480, 84, 31}},       {d->picStone, {531, 47, 113, 151}},
        {d->picSunSign, {439, 32, 202, 202}},   {d->picStonewithplanet, {528, 50, 113, 151}},
        {d->txtIching[0], {112, 224, 529, 77}}, {d->txtIching[1], {112, 320, 529, 77}},
        {d->picIching[3], {16, 320, 81, 77}},   {d->txtSunSignNegativeTraits, {336, 312, 304, 89}},
    };
    for (const auto& [w, rect] : places) {
        EXPECT_EQ(w->geometry(), rect) << w->objectName().toStdString();
    }
    for (QLabel* box : {d->picStone, d->picStonewithplanet, d->picSunSign, d->picIching[0]}) {
        // Pictures are drawn at their own size, never scaled, so each pixmap must fit inside its
        // box.
        EXPECT_FALSE(box->hasScaledContents());
        EXPECT_LE(box->pixmap().width(), box->width()) << box->objectName().toStdString();
        EXPECT_LE(box->pixmap().height(), box->height()) << box->objectName().toStdString();
    }
    EXPECT_EQ(d->picStone->pixmap().size(), QSize(113, 151));
    // The medallion is 200x200 inside a 202x202 box, while the stone fills its 113x151 box
    // exactly.
    EXPECT_EQ(d->picSunSign->pixmap().size(), QSize(200, 200));
    // The I Ching panes stay editable so the user can add notes to them.
    for (QPlainTextEdit* pane : d->txtIching) EXPECT_FALSE(pane->isReadOnly());
}

class IchingLookup : public GuiTest {};

TEST_F(IchingLookup, UnknownNamesLeaveTheirPanesEmptyWithFigureOne) {
    // Figure 1 is what an unmatched name leaves beside its panes.
    const QPixmap figure1 = owner->hexagramFigures().picture(1);
    for (const QString& name : {QStringLiteral("fehu"), QStringLiteral("Fehu "), QString()}) {
        // Matching is exact: lower case, a trailing space or an empty name all miss, while the
        // second name still fills panes 2 and 3.
        modRunicAstrology::FindCorrespondingIching(*owner, name, QStringLiteral("Thurisaz"));
        // display() returns the owner's display window, which the lookup fills even though no
        // reading was generated.
        frmDisplay& d = owner->display();
        EXPECT_TRUE(d.txtIching[0]->toPlainText().isEmpty()) << name.toStdString();
        EXPECT_TRUE(d.txtIching[1]->toPlainText().isEmpty());
        EXPECT_TRUE(samePicture(d.picIching[0], figure1));
        EXPECT_TRUE(samePicture(d.picIching[1], figure1));
        EXPECT_EQ(firstLine(d.txtIching[2]),
                  QStringLiteral("Initial Difficulty (The White Water)"));
        EXPECT_EQ(firstLine(d.txtIching[3]), QStringLiteral("Removing Obstacles (Young Thunder)"));
    }
}

TEST_F(IchingLookup, SameNameTwiceFillsBothTabsAndASecondCallLeavesNothingOfTheFirst) {
    modRunicAstrology::FindCorrespondingIching(*owner, QStringLiteral("Mannaz"),
                                               QStringLiteral("Mannaz"));
    frmDisplay& d = owner->display();
    for (std::size_t m = 0; m < 4; ++m) {
        // Each name fills a pair of consecutive slots, so the same name twice gives slot 10 in
        // panes 0 and 2 and slot 11 in panes 1 and 3.
        EXPECT_EQ(ui::paneText(d.txtIching[m]), ui::qs(engine::PaneText(m % 2 == 0 ? 10 : 11)));
    }
    // Text typed by the user must not survive the next lookup.
    d.txtIching[3]->setPlainText(QStringLiteral("typed by the user"));
    modRunicAstrology::FindCorrespondingIching(*owner, QStringLiteral("Gebo"),
                                               QStringLiteral("Nothing"));
    EXPECT_EQ(ui::paneText(d.txtIching[0]), ui::qs(engine::PaneText(12)));
    EXPECT_EQ(ui::paneText(d.txtIching[1]), ui::qs(engine::PaneText(13)));
    // An unknown second name clears panes 2 and 3, user text included, and resets their figure to
    // figure 1.
    EXPECT_TRUE(d.txtIching[2]->toPlainText().isEmpty());
    EXPECT_TRUE(d.txtIching[3]->toPlainText().isEmpty());
    EXPECT_TRUE(samePicture(d.picIching[3], owner->hexagramFigures().picture(1)));
}

}  // namespace

namespace {

// What the accessibility layer hands a screen reader as a control's name.
QString heard(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // A widget with no accessible interface is heard as an empty string.
    return a ? a->text(QAccessible::Name) : QString();
}

TEST_F(Reading, AScreenReaderHearsEveryValueAndWhatEachPictureShows) {
    struct Case {
        int day, month;
        // Keyed by object name, with the label's caption and value joined by a colon and a space.
        std::vector<std::pair<const char*, const char*>> values;  // value label, "caption: value"
        std::array<const char*, 3> pictures;  // sign stone, planet stone, medallion
        // Each figure is heard as its hexagram title followed by its six lines, each named broken
        // or solid.
        std::array<const char*, 4> figures;
    } cases[] = {
        {21,
         3,
         {{"lblSunSign", "Your Sun Sign: Aries"},
          {"lblCorrespondingRuneStone", "Corresponding Rune Stone: Fehu"},
          {"lblKeywards", "Keyword: Wealth, Mobility, Fulfillment, Intuition"},
          {"lblStoneWithPlanet", "Stone Associated With Planet: Thurisaz"},
          {"lblFavorablePlanet", "Your Favorable Planet is: Mars"},
          {"lblKeywardsWithPlanet", "Keywords: Protection, Action, Destruction, Willpower"},
          {"lblSunSignNumber", "Lucky Number: 9"}},
         {"Rune stone Fehu", "Rune stone Thurisaz", "Aries medallion"},
         {"Happiness (The Hollow Thunder): broken, broken, broken, solid, broken, broken",
          "Returning (Repeating Thunder): solid, broken, broken, broken, broken, broken",
          "Initial Difficulty (The White Water): solid, broken, broken, broken, solid, broken",
          "Removing Obstacles (Young Thunder): broken, broken, solid, broken, solid, broken"}},
        {10,
         10,
         {{"lblSunSign", "Your Sun Sign: Libra"},
          {"lblCorrespondingRuneStone", "Corresponding Rune Stone: Tiwaz"},
          {"lblSunSignNumber", "Lucky Number: 6 and 9"}},
         {"Rune stone Tiwaz", "Rune stone Ansuz", "Libra medallion"},
         {"Stripping Away (Valley of Shadow): broken, broken, solid, broken, broken, broken",
          "Humility (The Big Valley): broken, broken, broken, broken, solid, solid",
          "The Well (The Drinking Water): broken, solid, solid, broken, solid, broken",
          "Dispersal (The Driving Rain): broken, solid, broken, broken, solid, solid"}},
    };
    for (const Case& c : cases) {
        frmDisplay* d = generate(QStringLiteral("ANNA"), c.day, c.month, 1980);
        ASSERT_NE(d, nullptr);
        for (const auto& [name, expected] : c.values) {
            auto* l = d->findChild<ui::ValueLabel*>(QLatin1String(name));
            // The ASSERT stops the case if a label of that name is missing or is not a ValueLabel.
            ASSERT_NE(l, nullptr) << name;
            EXPECT_EQ(heard(l), QString::fromUtf8(expected)) << name;
        }
        // Every value label is heard with its value, whatever the reading.
        for (ui::ValueLabel* l : d->findChildren<ui::ValueLabel*>()) {
            // A checked value must also be the one shown, since the accessible name has to end
            // with the label's current text.
            EXPECT_TRUE(heard(l).endsWith(QStringLiteral(": ") + l->text()))
                << heard(l).toStdString();
            EXPECT_FALSE(l->text().isEmpty()) << l->objectName().toStdString();
        }
        // Twenty value labels, the same count as the rows checked field by field above.
        EXPECT_EQ(d->findChildren<ui::ValueLabel*>().size(), 20);
        const QLabel* pictures[] = {d->picStone, d->picStonewithplanet, d->picSunSign};
        for (std::size_t i = 0; i < 3; ++i) {
            // The const_cast is only there because heard takes a non-const widget.
            EXPECT_EQ(heard(const_cast<QLabel*>(pictures[i])), QLatin1String(c.pictures[i]));
        }
        for (std::size_t m = 0; m < 4; ++m) {
            EXPECT_EQ(heard(d->picIching[m]), QLatin1String(c.figures[m])) << "figure " << m;
        }
        d->cmdBack_Click();
    }
}

}  // namespace

namespace {

// A window's client area, and whether the window shows all of it.
void expectWholeLayoutShown(QWidget* window) {
    // The ASSERT returns from this helper only, so the calling case goes on to check the other
    // windows.
    auto* area = window->findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    ASSERT_NE(area, nullptr) << window->objectName().toStdString();
    // The viewport equals the content size, and neither scroll bar shows, only when the whole
    // layout fits.
    EXPECT_EQ(area->viewport()->size(), area->widget()->size())
        << window->objectName().toStdString();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << window->objectName().toStdString();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << window->objectName().toStdString();
}

TEST_F(Reading, OnAScreenLargeEnoughEveryWindowShowsItsWholeLayout) {
    // The main window is placed on the screen before it is measured.
    ui::placeOnScreen(main);
    expectWholeLayoutShown(main);
    frmDisplay* d = generate(QStringLiteral("ANNA"), 21, 3, 1980);
    ASSERT_NE(d, nullptr);
    expectWholeLayoutShown(d);
    d->cmdPrint_Click();
    ASSERT_NE(owner->loadedReport(), nullptr);
    expectWholeLayoutShown(owner->loadedReport());
    // The report window is closed before About opens, so the two are checked one at a time.
    owner->loadedReport()->close();
    d->mnuAbout_Click();
    ASSERT_NE(owner->loadedAbout(), nullptr);
    expectWholeLayoutShown(owner->loadedAbout());
}

}  // namespace
