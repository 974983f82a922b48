#include "app/ui.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {

QFont font(double points, bool bold, bool underline) {
    QFont f;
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
    w->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, const QColor& color) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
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

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    adjustSize();
}

void setPaneText(QPlainTextEdit* pane, const QString& crlfText) {
    QString text = crlfText;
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
