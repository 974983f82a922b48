#include "widgets/namebox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include "engine/entryrules.h"
#include "widgets/ui.h"

namespace {

// The last word on the box's text: letters become capitals, spaces stay, everything else goes.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString kept;
        int keptBeforeCursor = 0;
        int at = 0;
        for (const char32_t c : input.toUcs4()) {
            const int width = c > 0xFFFF ? 2 : 1;
            const engine::TextVerdict v = engine::FilterNameText(std::u32string(1, c));
            if (!v.text.empty()) {
                kept += ui::fromUcs4(v.text);
                if (at < pos) ++keptBeforeCursor;
            }
            at += width;
        }
        if (kept != input) {
            input = kept;
            pos = keptBeforeCursor;
        }
        return Acceptable;
    }
};

bool isEditingKey(int key) {
    switch (key) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Insert:
            return true;
        default:
            return false;
    }
}

// The chords that keep their usual meaning in the box.
bool isEditingChord(const QKeyEvent* e) {
    for (QKeySequence::StandardKey k :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord}) {
        if (e->matches(k)) return true;
    }
    // Moving and selecting by word or to either end.
    switch (e->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            return (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) == 0;
        default:
            return false;
    }
}

}  // namespace

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) { setValidator(new NameValidator(this)); }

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
    if (e->matches(QKeySequence::Paste)) {
        pasteFiltered();
        return;
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (isEditingChord(e)) {
            QLineEdit::keyPressEvent(e);
        } else {
            e->ignore();  // nothing here; the window may know it (its access keys)
        }
        return;
    }
    // Editing and movement keys keep their meaning; Enter, Esc and Tab travel on to the window.
    const QString text = e->text();
    if (isEditingKey(e->key()) || text.isEmpty()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Everything else that carries text is typing: each character passes the key filter.
    const QString passed = filterTyped(text);
    if (!passed.isEmpty()) insert(passed);
    e->accept();
}

void NameBox::inputMethodEvent(QInputMethodEvent* e) {
    if (e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    // A committed text arrives in one piece, like a paste.
    QInputMethodEvent filtered(e->preeditString(), e->attributes());
    filtered.setCommitString(filterWhole(e->commitString()), e->replacementStart(),
                             e->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

void NameBox::pasteFiltered(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString text = filterWhole(QGuiApplication::clipboard()->text(mode));
    if (!text.isEmpty()) insert(text);
}

void NameBox::dragEnterEvent(QDragEnterEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->ignore();  // the window beneath may take it
        return;
    }
    QLineEdit::dragEnterEvent(e);
}

void NameBox::dragMoveEvent(QDragMoveEvent* e) {
    if (e->mimeData()->hasUrls()) {
        e->ignore();
        return;
    }
    QLineEdit::dragMoveEvent(e);
}

void NameBox::dropEvent(QDropEvent* e) {
    if (e->mimeData()->hasUrls() || !e->mimeData()->hasText()) {
        e->ignore();
        return;
    }
    const QString text = filterWhole(e->mimeData()->text());
    if (text.isEmpty()) {
        e->ignore();
        return;
    }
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
    // The usual editing menu, with its Paste going through the name rule.
    QMenu* menu = createStandardContextMenu();
    const QString pasteCaption = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions()) {
        if (!a->text().startsWith(pasteCaption)) continue;
        a->disconnect(this);
        a->setObjectName(QStringLiteral("edit-paste"));
        connect(a, &QAction::triggered, this, [this] { pasteFiltered(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}
