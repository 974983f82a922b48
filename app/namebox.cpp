/*
 * Routes every way text can enter the line edit through one of two handlers the caller sets. Typed
 * keys and input-method commits go character by character through the key handler (filterTyped);
 * pasted, dropped, middle-clicked and context-menu text goes whole through the text handler
 * (filterWhole). A handler that is unset lets its text pass unchanged, and keys that are not
 * characters keep QLineEdit's usual editing.
 */
#include "app/namebox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {}

// Each code point goes to the key handler as an int it may change, and a result of 0 drops the
// character. Example: "ab" with a handler that zeroes 'b' gives "a".
QString NameBox::filterTyped(const QString& text) {
    QString out;
    for (char32_t c : text.toUcs4()) {
        int code = static_cast<int>(c);
        if (keyHandler_) keyHandler_(code);
        const auto passed = static_cast<char32_t>(code);
        if (passed != 0) out.append(QString::fromUcs4(&passed, 1));
    }
    return out;
}

QString NameBox::filterWhole(const QString& text) {
    return textHandler_ ? textHandler_(text) : text;
}

void NameBox::keyPressEvent(QKeyEvent* e) {
    // This is checked before the character test, so the paste shortcut goes through the text
    // handler instead of QLineEdit's own paste.
    if (e->matches(QKeySequence::Paste)) {
        pasteFiltered();
        return;
    }
    const QString text = e->text();
    // Keys that are not characters (movement, Tab, Esc, Delete, editing chords such as Ctrl+C)
    // keep their usual meaning; Esc and Tab travel on to the window.
    const bool isCharacter =
        !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\b' || text.at(0) == u'\r');
    if (!isCharacter || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
        e->key() == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    const QString passed = filterTyped(text);
    // A character the handler dropped is accepted, so nothing is inserted and the event goes no
    // further. A backspace or carriage return result is handed to QLineEdit as the original event.
    // Anything else is inserted at the cursor and replaces any selection.
    if (passed.isEmpty()) {
        e->accept();  // dropped
    } else if (passed == QStringLiteral("\b") || passed == QStringLiteral("\r")) {
        QLineEdit::keyPressEvent(e);  // backspace edits; Enter goes on to the window
    } else {
        insert(passed);
        e->accept();
    }
}

void NameBox::inputMethodEvent(QInputMethodEvent* e) {
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // Only the commit string is filtered. The pre-edit text, attributes and replacement range are
    // kept, so composing looks the same.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(filterTyped(e->commitString()), e->replacementStart(),
                             e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NameBox::pasteFiltered(QClipboard::Mode mode) {
    // A read-only box takes nothing, and an empty filtered result leaves the text and selection as
    // they were.
    if (isReadOnly()) return;
    const QString text = filterWhole(QGuiApplication::clipboard()->text(mode));
    if (!text.isEmpty()) insert(text);
}

void NameBox::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    const QString text = filterWhole(e->mimeData()->text());
    if (text.isEmpty()) {
        e->ignore();
        return;
    }
    // The filtered text is dropped through a copy of the event. Its outcome is copied back so the
    // drag source learns which action was taken.
    QMimeData filtered;
    filtered.setText(text);
    QDropEvent copy(e->position(), e->possibleActions(), &filtered, e->buttons(), e->modifiers());
    QLineEdit::dropEvent(&copy);
    e->setDropAction(copy.dropAction());
    e->setAccepted(copy.isAccepted());
}

void NameBox::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection on systems that have one: filter it like any paste.
    if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFiltered(QClipboard::Selection);
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void NameBox::contextMenuEvent(QContextMenuEvent* e) {
    // The usual editing menu, with Paste going through the name rule.
    auto* menu = new QMenu(this);
    // The menu is deleted once it closes, so each right-click builds a fresh menu whose enabled
    // states match the box at that moment.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    auto add = [&](const QString& text, const char* name, QKeySequence::StandardKey key,
                   bool enabled, auto slot) {
        QAction* a = menu->addAction(text, this, slot);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(QKeySequence(key));
        a->setEnabled(enabled);
    };
    add(tr("&Undo"), "edit-undo", QKeySequence::Undo, editable && isUndoAvailable(),
        [this] { undo(); });
    add(tr("&Redo"), "edit-redo", QKeySequence::Redo, editable && isRedoAvailable(),
        [this] { redo(); });
    menu->addSeparator();
    add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, editable && hasSelectedText(),
        [this] { cut(); });
    add(tr("&Copy"), "edit-copy", QKeySequence::Copy, hasSelectedText(), [this] { copy(); });
    add(tr("&Paste"), "edit-paste", QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { pasteFiltered(); });
    add(tr("Delete"), "edit-delete", QKeySequence::Delete, editable && hasSelectedText(),
        [this] { del(); });
    menu->addSeparator();
    add(tr("Select All"), "select-all", QKeySequence::SelectAll, !text().isEmpty(),
        [this] { selectAll(); });
    menu->popup(e->globalPos());
}
