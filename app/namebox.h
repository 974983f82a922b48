#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>

// The name box. Every character typed goes through the key handler first, which may replace it
// or drop it (code 0). Text that arrives in one piece (pasted, dropped, middle-clicked or
// committed by an input method) goes through the text handler, which returns what may enter.
// So the box never holds what typing could not put there.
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
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QString filterTyped(const QString& text);
    QString filterWhole(const QString& text);

    KeyHandler keyHandler_;
    TextHandler textHandler_;
};
