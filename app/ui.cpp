/*
 * Small builders for the program's look: fonts, white backgrounds, labels and bold buttons at
 * fixed geometry, centring and modal showing, a label that reports clicks, and conversion between
 * stored CRLF text and text panes.
 */
#include "app/ui.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/platform.h"

namespace ui {

QFont font(double points, bool bold, bool underline) {
    QFont f;
    // The first family the system has is used, so a system without Verdana falls back to DejaVu
    // Sans.
    f.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void makeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    // Without auto-fill, a child widget does not paint its palette's window colour.
    w->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The frame, title bar included, is centred in the screen area left free by panels.
        // Example: a free area of 1920 x 1040 at the origin and a 600 x 400 frame give a top-left
        // of (660, 320). With no primary screen the window stays where it is.
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void showCentredModal(QDialog* dialog, QWidget* opener, platform::Platform& platform) {
    centreOnScreen(dialog);
    // Tying the dialog to the opener's window keeps it in front of that window. This only happens
    // when the opener's window already has a native window.
    if (opener && opener->window()->windowHandle()) {
        dialog->winId();  // gives the dialog its native window
        dialog->windowHandle()->setTransientParent(opener->window()->windowHandle());
    }
    platform.showModal(*dialog);
}

namespace {

template <typename Label>
Label* dressed(Label* l, const char* name, const QRect& geometry, const QFont& font,
               const QColor& color) {
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

}  // namespace

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, const QColor& color) {
    return dressed(new QLabel(text, parent), name, geometry, font, color);
}

ClickLabel* clickLabel(QWidget* parent, const char* name, const QString& text,
                       const QRect& geometry, const QFont& font, const QColor& color) {
    return dressed(new ClickLabel(text, parent), name, geometry, font, color);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry, double points, bool autoDefault) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFont(font(points, true));
    b->setAutoDefault(autoDefault);
    return b;
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // The press is the label's own: it does not travel on to the window beneath.
    pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs a left press on this label and a left release inside it. Every left release
    // clears the press, so a later release inside the label, with no new press, does not click.
    const bool click =
        e->button() == Qt::LeftButton && pressed_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

void setPaneText(QPlainTextEdit* pane, const QString& crlfText) {
    QString text = crlfText;
    // Panes hold bare line feeds and paneText turns them back. So "a\r\nb" shows as two lines and
    // comes back unchanged, while a lone line feed typed into the pane comes back as CRLF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    pane->setPlainText(text);
}

void setPaneText(QPlainTextEdit* pane, std::string_view crlfText) {
    setPaneText(pane, qs(crlfText));
}

QString paneText(const QPlainTextEdit* pane) {
    QString text = pane->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

}  // namespace ui
