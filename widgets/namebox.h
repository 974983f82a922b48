#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

// The name box. It holds only capital letters and spaces, however text arrives:
//   - every character typed goes through the key handler first, which may replace it or drop it
//     (code 0), saying so once for each character it drops;
//   - text that arrives in one piece (pasted, dropped, middle-clicked or committed by an input
//     method) goes through the text handler, which returns what may enter and speaks once for
//     the whole text; files dropped on the box are not text, and go on to the window;
//   - whatever else changes the text (an accessibility client, undo and redo, the program
//     itself) meets the box's validator, which silently keeps only what the name rule allows.
// Chords with Ctrl, Alt or Meta never put text in the box: the usual editing chords (copy, cut,
// paste, select all, undo, redo, delete a word) and movement keep their meaning, the rest do
// nothing here and travel on to the window.
class NameBox : public QLineEdit {
    Q_OBJECT
public:
    using KeyHandler = std::function<void(int& KeyAscii)>;
    using TextHandler = std::function<QString(const QString& text)>;

    explicit NameBox(QWidget* parent = nullptr);
    void setKeyHandler(KeyHandler h) { keyHandler_ = std::move(h); }
    void setTextHandler(TextHandler h) { textHandler_ = std::move(h); }

    // Pastes the clipboard through the text handler.
    void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QString filterTyped(const QString& text);
    QString filterWhole(const QString& text);

    KeyHandler keyHandler_;
    TextHandler textHandler_;
};
