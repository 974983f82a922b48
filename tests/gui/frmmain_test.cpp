/*
 * Checks the main entry window: its first state and fixed layout, tab order, the labels of the
 * date lists, date validation, Enter and Esc handling and ending the program. The name box keeps
 * only capital letters and spaces: lower case becomes upper case and other characters are dropped.
 * Dropped characters raise one information message per typed character, one per pasted, dropped or
 * committed text, and none for accessibility writes. The fixture's platform object records
 * messages in platform.messages and counts end requests in endCalls. Tests clear the messages
 * before each case and count them afterwards.
 */
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

#include "guifixture.h"
#include "widgets/ui.h"

namespace {

using platform::MessageIcon;

// These titles and texts are compared exactly with what the window sends to the platform.
const QString kTitle = QStringLiteral("Kelvaro Velmora");
const QString kAlphabet = QStringLiteral("Please Enter Only Alphabet !");
const QString kName = QStringLiteral("Please Enter Your Name !");
const QString kDate = QStringLiteral("Please Enter Correct Date Of Birth");

class MainWindow : public GuiTest {};

TEST_F(MainWindow, OpensWithEmptyNameAndTheListsPreset) {
    EXPECT_EQ(main->windowTitle(), QStringLiteral("Kelvaro Velmora v1.15"));
    EXPECT_EQ(main->centralWidget()->size(), QSize(490, 322));
    EXPECT_TRUE(main->txtName->text().isEmpty());
    EXPECT_EQ(main->cmbDate->currentText(), QStringLiteral("1"));
    EXPECT_EQ(main->cmbMonth->currentText(), QStringLiteral("January"));
    EXPECT_EQ(main->cmbYear->currentText(), QStringLiteral("1900"));

    ASSERT_EQ(main->cmbDate->count(), 31);
    EXPECT_EQ(main->cmbDate->itemText(30), QStringLiteral("31"));
    ASSERT_EQ(main->cmbMonth->count(), 12);
    EXPECT_EQ(main->cmbMonth->itemText(11), QStringLiteral("December"));
    // The years 1900 to 2050 inclusive give 2050 - 1900 + 1 = 151 items.
    ASSERT_EQ(main->cmbYear->count(), 151);
    EXPECT_EQ(main->cmbYear->itemText(150), QStringLiteral("2050"));
    for (QComboBox* c : {main->cmbDate, main->cmbMonth, main->cmbYear}) {
        // The lists are not editable, so only listed values can be chosen.
        EXPECT_FALSE(c->isEditable()) << c->objectName().toStdString();
        EXPECT_FALSE(c->accessibleName().isEmpty());
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(MainWindow, ControlsStandWhereTheLayoutPutsThem) {
    struct Case {
        QWidget* w;
        QRect rect;  // relative to the parent, in pixels
        const char* caption;
    } cases[] = {
        {main->Frame1, {1, 40, 489, 185}, nullptr},
        {main->Frame3, {120, 80, 361, 97}, "Enter Your Details"},
        {main->txtName, {112, 16, 241, 25}, nullptr},
        {main->cmbDate, {112, 64, 49, 21}, nullptr},
        {main->cmbMonth, {168, 64, 105, 21}, nullptr},
        {main->cmbYear, {280, 64, 73, 21}, nullptr},
        {main->cmdOpen, {8, 88, 105, 89}, nullptr},
        {main->cmdRunicAstrology, {0, 232, 409, 31}, "Generate My &Velmora Reading"},
        {main->cmdExit, {413, 232, 76, 31}, "&Exit"},
        {main->lblFullBrand, {8, 11, 471, 41}, nullptr},
        {main->lblCobrand, {8, 11, 471, 41}, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.w->geometry(), c.rect) << c.w->objectName().toStdString();
        // qobject_cast yields null for widgets that are not buttons, so a caption is checked only
        // when the widget is a button and the case gives one.
        if (auto* b = qobject_cast<QPushButton*>(c.w); b && c.caption) {
            EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        }
        if (auto* g = qobject_cast<QGroupBox*>(c.w); g && c.caption) {
            EXPECT_EQ(g->title(), QString::fromUtf8(c.caption));
        }
    }
    EXPECT_EQ(main->Label1->text(), QStringLiteral("Name:-"));
    EXPECT_EQ(main->Label3->text(), QStringLiteral("Date Of Birth:-"));
    EXPECT_TRUE(main->Label4->font().underline());
    EXPECT_TRUE(main->Label1->font().bold());
    EXPECT_FALSE(main->Label4->font().bold());
    EXPECT_EQ(main->txtName->palette().color(QPalette::Text), QColor(0, 128, 0));
    // As loaded, the co-brand label lies in front of the full-brand label.
    const QObjectList order = main->fraFullBrand->children();
    // Sibling order in children() is stacking order, so a later index means the co-brand label is
    // drawn on top.
    EXPECT_GT(order.indexOf(main->lblCobrand), order.indexOf(main->lblFullBrand));
}

TEST_F(MainWindow, TabGoesThroughTheInputsAndButtonsInOrder) {
    QWidget* expected[] = {main->txtName,           main->cmbDate, main->cmbMonth, main->cmbYear,
                           main->cmdRunicAstrology, main->cmdOpen, main->cmdExit};
    for (std::size_t i = 0; i + 1 < std::size(expected); ++i) {
        QWidget* next = expected[i]->nextInFocusChain();
        while (next->focusPolicy() == Qt::NoFocus) next = next->nextInFocusChain();
        EXPECT_EQ(next, expected[i + 1]) << expected[i]->objectName().toStdString();
    }
}

TEST_F(MainWindow, EachDateListIsLabelledByItsHeading) {
    const std::pair<QComboBox*, QString> lists[] = {{main->cmbDate, QStringLiteral("Date")},
                                                    {main->cmbMonth, QStringLiteral("Month")},
                                                    {main->cmbYear, QStringLiteral("Year")}};
    for (const auto& [list, heading] : lists) {
        SCOPED_TRACE(heading.toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
        ASSERT_NE(a, nullptr);
        QStringList labels;
        // Each list must have exactly one label relation, whose name is its heading.
        for (const auto& [other, relation] : a->relations(QAccessible::Label)) {
            labels << other->text(QAccessible::Name);
        }
        EXPECT_EQ(labels, QStringList{heading});
    }
}

TEST_F(MainWindow, TypingMakesCapitalsAndRefusesEachOtherCharacterOnce) {
    // Letters become capitals and the space is kept, while the digit is dropped with one
    // information message.
    QTest::keyClicks(main->txtName, QStringLiteral("anna 2"));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("ANNA "));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kAlphabet);
    EXPECT_EQ(platform.messages[0].title, kTitle);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);

    platform.messages.clear();
    // '[', '_' and '`' lie between 'Z' and 'a' in ASCII, so a range check from 'A' to 'z' would
    // let them in; here each is dropped with its own message, while both z and Z are kept.
    QTest::keyClicks(main->txtName, QStringLiteral("[_`zZ"));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("ANNA ZZ"));
    EXPECT_EQ(platform.messages.size(), 3u);

    // Backspace edits without any message.
    QTest::keyClick(main->txtName, Qt::Key_Backspace);
    EXPECT_EQ(main->txtName->text(), QStringLiteral("ANNA Z"));
    EXPECT_EQ(platform.messages.size(), 3u);
}

TEST_F(MainWindow, EmptyNameIsReportedFirstAndTakesTheFocus) {
    // 31 April is also invalid, but the empty name is reported first, with no icon, and it is the
    // only message.
    pickDate(31, 4, 1980);
    main->cmbYear->setFocus();
    EXPECT_FALSE(main->ValidateEntries());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, kName);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::None);
    EXPECT_EQ(platform.messages[0].title, kTitle);
    // The focus moves from the year list to the name box.
    EXPECT_EQ(main->focusWidget(), main->txtName);
    EXPECT_EQ(owner->loadedDisplay(), nullptr);
}

TEST_F(MainWindow, ImpossibleDatesAreRefusedAndTheFocusStays) {
    main->txtName->setText(QStringLiteral("ANNA"));
    struct Case {
        int day, month, year;
        bool accepted;
    } cases[] = {{31, 4, 1980, false},  {30, 4, 1980, true},  {31, 6, 1980, false},
                 {30, 6, 1980, true},   {31, 9, 1980, false}, {30, 9, 1980, true},
                 {31, 11, 1980, false}, {30, 11, 1980, true}, {30, 2, 1980, false},
                 {31, 2, 1980, false},  {29, 2, 1900, true},  {29, 2, 2050, true},
                 {31, 12, 2050, true},  {31, 1, 1900, true}};
    for (const Case& c : cases) {
        platform.messages.clear();
        pickDate(c.day, c.month, c.year);
        // After a refused date the focus must stay where it was, here on the month list.
        main->cmbMonth->setFocus();
        EXPECT_EQ(main->ValidateEntries(), c.accepted) << c.day << "/" << c.month;
        if (c.accepted) {
            EXPECT_TRUE(platform.messages.empty());
        } else {
            ASSERT_EQ(platform.messages.size(), 1u);
            EXPECT_EQ(platform.messages[0].text, kDate);
            EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
            EXPECT_EQ(main->focusWidget(), main->cmbMonth);
        }
    }
    // A name made of spaces counts as entered, so validation passes.
    main->txtName->setText(QStringLiteral("   "));  // spaces are not an empty name
    pickDate(1, 1, 1900);
    EXPECT_TRUE(main->ValidateEntries());
}

TEST_F(MainWindow, EscAnywhereAndEnterOutsideButtonsAskForAReading) {
    struct Case {
        QWidget* focus;
        Qt::Key key;
    } cases[] = {{main->txtName, Qt::Key_Return}, {main->txtName, Qt::Key_Escape},
                 {main->cmbDate, Qt::Key_Enter},  {main->cmbMonth, Qt::Key_Return},
                 {main->cmbYear, Qt::Key_Escape}, {main->cmdOpen, Qt::Key_Escape},
                 {main->cmdExit, Qt::Key_Escape}};
    for (const Case& c : cases) {
        platform.messages.clear();
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key);
        // With an empty name, any reading request shows the name message, so that message shows
        // that the key asked for a reading.
        EXPECT_EQ(messageTexts(), QStringList{kName})
            << c.focus->objectName().toStdString() << " key " << c.key;
    }
    EXPECT_EQ(platform.endCalls, 0);
}

TEST_F(MainWindow, EnterOnAnotherButtonPressesThatButton) {
    main->cmdExit->setFocus();
    QTest::keyClick(main->cmdExit, Qt::Key_Return);
    EXPECT_TRUE(platform.messages.empty());
    // Return on Exit ends the program directly, without asking for a reading.
    EXPECT_EQ(platform.endCalls, 1);
}

TEST_F(MainWindow, ExitAndCloseEndTheProgramAtOnce) {
    QTest::mouseClick(main->cmdExit, Qt::LeftButton);
    EXPECT_EQ(platform.endCalls, 1);
    EXPECT_TRUE(owner->ended());
    EXPECT_EQ(owner->loadedMain(), nullptr);
    EXPECT_TRUE(platform.messages.empty());

    // A second run, closed with the close box (Alt+F4 sends the same close request).
    TearDown();
    SetUp();
    QPointer<frmMain> window = main;
    EXPECT_TRUE(main->close());
    EXPECT_EQ(platform.endCalls, 2);
    EXPECT_EQ(owner->loadedMain(), nullptr);
    flushDeletes();
    // The closed main window is deleted once deferred deletions have run.
    EXPECT_TRUE(window.isNull());
}

TEST_F(MainWindow, TheYearReachesTheReadingButNeverTheSign) {
    // The first year, a middle year and the last year all give Taurus for 15 May, so the sign
    // depends only on the day and month.
    for (int year : {1900, 1980, 2050}) {
        SCOPED_TRACE(year);
        frmDisplay* d = generate(QStringLiteral("ANNA"), 15, 5, year);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->lblSunSign->text(), QStringLiteral("Taurus"));
        EXPECT_EQ(owner->reading().Year, year);
        EXPECT_EQ(owner->reading().SunSign, "Taurus");
        d->cmdBack_Click();
        flushDeletes();
    }
}

}  // namespace

namespace {

// How text reaches the name box, each the way the system delivers it.
enum class Arrival {
    Typed,
    Pasted,
    ContextMenuPaste,
    Dropped,
    InputMethod,
    AccessibleInsert,
    AccessibleSet
};

void arrive(NameBox* box, Arrival how, const QString& text) {
    switch (how) {
        case Arrival::Typed:
            // One key press per character, as a keyboard or an on-screen keyboard types it.
            for (const char32_t c : text.toUcs4()) {
                // Key code 0 with only text makes the box judge the text rather than a known key.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
                QApplication::sendEvent(box, &press);
            }
            break;
        case Arrival::Pasted:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Arrival::ContextMenuPaste: {
            QGuiApplication::clipboard()->setText(text);
            // Opens the box's standard context menu at a point inside it.
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5),
                                        box->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(box, &menuEvent);
            QMenu* menu = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // The menu is a visible top-level widget; if several are visible, the last one
                // found is used.
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
            }
            // The ASSERTs return from arrive only, and the case's text check then fails.
            ASSERT_NE(menu, nullptr);
            // The paste action is found by its object name in the standard menu.
            auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            ASSERT_NE(paste, nullptr);
            paste->trigger();
            // Closing the menu keeps it from being found by a later context-menu paste.
            menu->close();
            break;
        }
        case Arrival::Dropped: {
            // Delivered straight to the box: outside a real drag the application routes no drop.
            QMimeData mime;
            mime.setText(text);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // QWidget::event is protected, so the box is called through QObject's public event,
            // and virtual dispatch still reaches the box's own handler.
            static_cast<QObject*>(box)->event(&drop);
            break;
        }
        case Arrival::InputMethod: {
            QInputMethodEvent commit;
            // A commit string inserts the whole text in one event, as an input method does.
            commit.setCommitString(text);
            QApplication::sendEvent(box, &commit);
            break;
        }
        case Arrival::AccessibleInsert:
            // Inserts at the end of the current text.
            QAccessible::queryAccessibleInterface(box)->editableTextInterface()->insertText(
                static_cast<int>(box->text().size()), text);
            break;
        case Arrival::AccessibleSet: {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            // Replaces every character the accessible interface reports.
            a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
            break;
        }
    }
}

TEST_F(MainWindow, TheNameBoxHoldsOnlyCapitalsAndSpacesHoweverTextArrives) {
    // Characters beyond U+FFFF, invisible format characters, a private-use character.
    const QString hostile = QString::fromUcs4(
        U"\U0001F600\U0001D400\U00020000\U000E0041\u200B\u200D\u200F\u202E\u2066\u00AD\uE000");
    struct Text {
        QString text;
        QString kept;
        // How many characters the name rule drops from this text.
        int refused;  // characters that the name rule drops
    } texts[] = {
        {QStringLiteral("anna lee"), QStringLiteral("ANNA LEE"), 0},
        {hostile, QString(), 11},
        {QStringLiteral("o'neil"), QStringLiteral("ONEIL"), 1},
        {QStringLiteral("a") + QString::fromUcs4(U"\u202E") + QStringLiteral("cd 2"),
         QStringLiteral("ACD "), 2},
    };
    struct Way {
        Arrival how;
        const char* name;
        // When false and silent is false, one message is expected for any text that loses at least
        // one character.
        bool messagePerCharacter;  // typing; otherwise once per text, or never
        bool silent;
    } ways[] = {
        {Arrival::Typed, "typed", true, false},
        {Arrival::Pasted, "pasted", false, false},
        {Arrival::ContextMenuPaste, "pasted from the context menu", false, false},
        {Arrival::Dropped, "dropped", false, false},
        {Arrival::InputMethod, "input method", false, false},
        {Arrival::AccessibleInsert, "accessibility insert", false, true},
        {Arrival::AccessibleSet, "accessibility set", false, true},
    };
    for (const Way& w : ways) {
        for (const Text& t : texts) {
            SCOPED_TRACE(std::string(w.name) + ": " + t.text.toStdString());
            main->txtName->clear();
            main->txtName->setFocus();
            platform.messages.clear();
            arrive(main->txtName, w.how, t.text);
            EXPECT_EQ(main->txtName->text(), t.kept);
            // For example, "o'neil" gives 1 message both typed and pasted, while the eleven
            // hostile characters give 11 typed, 1 pasted and 0 through accessibility.
            const int expected = w.silent ? 0 : w.messagePerCharacter ? t.refused : t.refused > 0;
            EXPECT_EQ(static_cast<int>(platform.messages.size()), expected);
        }
    }
    // A name made only of an invisible character is no name at all.
    main->txtName->clear();
    // The zero-width space is dropped without a message, so the box stays empty and the reading
    // button reports a missing name.
    arrive(main->txtName, Arrival::AccessibleInsert, QString::fromUcs4(U"\u200B"));
    platform.messages.clear();
    QTest::mouseClick(main->cmdRunicAstrology, Qt::LeftButton);
    EXPECT_EQ(messageTexts(), QStringList{kName});

    // An input method committing a thousand refused characters speaks once.
    platform.messages.clear();
    // A thousand dropped digits committed at once still give a single message.
    arrive(main->txtName, Arrival::InputMethod, QString(1000, QChar(u'7')));
    EXPECT_EQ(platform.messages.size(), 1u);

    // Undo and redo after a paste that lost characters bring back only what the box held.
    main->txtName->clear();
    arrive(main->txtName, Arrival::Pasted, QStringLiteral("bo-2"));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("BO"));
    // Undo history holds only what the box kept, so one undo empties the box and redo brings back
    // only "BO".
    QTest::keyClick(main->txtName, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main->txtName->text(), QString());
    main->txtName->redo();
    EXPECT_EQ(main->txtName->text(), QStringLiteral("BO"));
    // The program's own writes meet the same rule.
    main->txtName->setText(QStringLiteral("x\u00e9y"));
    EXPECT_EQ(main->txtName->text(), QStringLiteral("XY"));
}

TEST_F(MainWindow, ChordsNeverSpeakAndOnlyTheEditingChordsEdit) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // Control, Alt and Meta chords must neither insert text nor raise a message.
        QString after;  // from "ANNA LEE" with the cursor at the end
    } cases[] = {
        {Qt::Key_K, Qt::ControlModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_U, Qt::ControlModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_1, Qt::ControlModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_Period, Qt::ControlModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_Q, Qt::AltModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_A, Qt::MetaModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("ANNA LEE")},
        {Qt::Key_Backspace, Qt::ControlModifier, QStringLiteral("ANNA ")},  // delete a word
    };
    for (const Case& c : cases) {
        main->txtName->setText(QStringLiteral("ANNA LEE"));
        main->txtName->setFocus();
        platform.messages.clear();
        QTest::keyClick(main->txtName, c.key, c.mods);
        EXPECT_EQ(main->txtName->text(), c.after)
            << QKeySequence(c.key | c.mods).toString().toStdString();
        EXPECT_TRUE(platform.messages.empty())
            << QKeySequence(c.key | c.mods).toString().toStdString();
    }
    // Delete the next word, select all, cut, undo, copy and paste.
    main->txtName->setText(QStringLiteral("ANNA LEE"));
    main->txtName->setCursorPosition(0);
    // With the cursor at 0, Ctrl+Delete removes "ANNA " and leaves "LEE".
    QTest::keyClick(main->txtName, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(main->txtName->text(), QStringLiteral("LEE"));
    QTest::keyClick(main->txtName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(main->txtName, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(main->txtName->text(), QString());
    // Cut puts the removed text on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("LEE"));
    QTest::keyClick(main->txtName, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main->txtName->text(), QStringLiteral("LEE"));
    QTest::keyClick(main->txtName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(main->txtName, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(main->txtName, Qt::Key_End);
    QTest::keyClick(main->txtName, Qt::Key_V, Qt::ControlModifier);
    // Copy of the whole text, then paste at the end, doubles it to "LEELEE".
    EXPECT_EQ(main->txtName->text(), QStringLiteral("LEELEE"));
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
