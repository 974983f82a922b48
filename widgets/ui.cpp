#include "widgets/ui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "engine/messages.h"
#include "platform/atspiguard.h"
#include "platform/platform.h"

namespace ui {

QFont font(double points, bool bold, bool underline) {
    // Verdana where it is installed, else DejaVu Sans: looked up once, not for every font.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")}) {
            if (installed.contains(f)) return f;
        }
        return QFont().family();
    }();
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void useProgramLook() {
    QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
    QApplication::setStyle(fusion);
    // Every color role given, so that none is taken from the desktop's palette.
    QApplication::setPalette(fusion->standardPalette());
    // Every window starts in the program's regular font, so no other font is ever loaded.
    QApplication::setFont(plainFont());
    // The style keeps what it draws for a control in the pixmap cache, under a key that names
    // the control's palette. Each new window brings new palettes (every reading builds a new
    // display window), so the cache only ever filled up with pictures of windows long gone,
    // 10 MB of them; and the keys of what it dropped stayed behind. The program's few small
    // windows are drawn directly instead.
    QPixmapCache::setCacheLimit(0);
}

void makeWhite(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void afterFirstPaint(QObject* watched, std::function<void()> then) {
    // A one-shot watcher: the first paint queues `then` and ends the watch.
    class FirstPaint : public QObject {
    public:
        FirstPaint(QObject* watched, std::function<void()> then)
            : QObject(watched), then_(std::move(then)) {
            watched->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint && then_) {
                parent()->removeEventFilter(this);
                QTimer::singleShot(0, parent(), std::move(then_));
                then_ = nullptr;
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> then_;
    };
    if (watched) new FirstPaint(watched, std::move(then));
}

void tabOrder(std::initializer_list<QWidget*> widgets) {
    const QWidget* before = nullptr;
    for (QWidget* w : widgets) {
        if (before) QWidget::setTabOrder(const_cast<QWidget*>(before), w);
        before = w;
    }
}

QFrame* plainFrame(QWidget* parent, const char* name, const QRect& geometry) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geometry);
    f->setFrameShape(QFrame::NoFrame);
    makeWhite(f);
    return f;
}

namespace {

// A scroll area as large as the panel it holds: it scrolls only when the window around it is
// made smaller than that.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(false);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The controls take the keyboard, and the panel follows the focus wherever it goes: by
        // Tab, by a click, or from a screen reader.
        setFocusPolicy(Qt::NoFocus);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now, 8, 8);
        });
    }
    QSize sizeHint() const override { return widget() ? widget()->size() : QSize(); }

protected:
    // Scroll bars only when the panel does not fit: a scroll bar shown once would otherwise
    // take the room the panel needs and so keep itself there.
    void resizeEvent(QResizeEvent* e) override {
        if (widget()) {
            const bool wide = width() < widget()->width();
            const bool tall = height() < widget()->height();
            // Either bar, once shown, narrows the room for the other.
            const bool h = wide || (tall && width() - verticalScrollBar()->sizeHint().width() <
                                                widget()->width());
            const bool v = tall || (wide && height() - horizontalScrollBar()->sizeHint().height() <
                                                widget()->height());
            setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
            setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        }
        QScrollArea::resizeEvent(e);
    }
};

QWidget* panelIn(QScrollArea* area, QSize size) {
    auto* client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    makeWhite(client);
    client->setFixedSize(size);
    area->setWidget(client);
    makeWhite(area->viewport());
    return client;
}

// The window manager's frame around a window: known once a window of ours has been shown, and
// otherwise a generous guess at a title bar and borders.
QMargins frameMargins(const QWidget* window) {
    QList<QWidget*> shown = {const_cast<QWidget*>(window), QApplication::activeWindow()};
    shown += QApplication::topLevelWidgets();
    for (const QWidget* w : shown) {
        if (!w || !w->isVisible() || !w->isWindow()) continue;
        const QRect f = w->frameGeometry();
        const QRect g = w->geometry();
        const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(),
                         f.bottom() - g.bottom());
        if (m.top() > 0) return m;
    }
    return {8, 32, 8, 8};
}

}  // namespace

QWidget* clientArea(QMainWindow* window, QSize size) {
    auto* area = new FittingScrollArea(window);
    area->setObjectName(QStringLiteral("clientScroller"));
    window->setCentralWidget(area);
    return panelIn(area, size);
}

QWidget* clientArea(QDialog* window, QSize size) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new FittingScrollArea(window);
    area->setObjectName(QStringLiteral("clientScroller"));
    layout->addWidget(area);
    return panelIn(area, size);
}

void placeOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->ensurePolished();
    if (window->layout()) window->layout()->activate();
    const QSize natural = window->sizeHint().expandedTo(window->minimumSizeHint());
    const QRect free = screen->availableGeometry();
    const QMargins frame = frameMargins(window);
    const QSize room(free.width() - frame.left() - frame.right(),
                     free.height() - frame.top() - frame.bottom());
    if (natural.width() <= room.width() && natural.height() <= room.height()) {
        window->setFixedSize(natural);
    } else {
        // Too big for the screen: as large as the screen allows, never larger than its layout.
        window->setMinimumSize(QSize(160, 120).boundedTo(natural));
        window->setMaximumSize(natural);
        window->resize(natural.boundedTo(room));
    }
    const QSize outer(window->width() + frame.left() + frame.right(),
                      window->height() + frame.top() + frame.bottom());
    QRect placed(QPoint(), outer);
    placed.moveCenter(free.center());
    // The title bar stays on the screen, whatever else does not.
    placed.moveTopLeft(
        QPoint(std::max(placed.left(), free.left()), std::max(placed.top(), free.top())));
    window->move(placed.topLeft());
}

void showModalOnScreen(QDialog* dialog, QWidget* opener, platform::Platform& platform) {
    placeOnScreen(dialog);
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

ClickLabel* linkLine(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QColor& color, bool centred) {
    ClickLabel* l = clickLabel(parent, name, text, place, font(8.25, false, true), color);
    l->setCursor(Qt::PointingHandCursor);
    l->setAccessibleName(text);
    if (centred) l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    const int wanted = l->sizeHint().width();
    if (wanted > place.width()) {
        const int left = centred ? place.center().x() - wanted / 2 : place.left();
        l->setGeometry(left, place.top(), wanted, place.height());
    }
    return l;
}

QWidget* fixedDialog(QDialog* dialog, const char* name, QSize clientSize) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(qs(engine::kWindowCaption));
    dialog->setFont(plainFont());
    makeWhite(dialog);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    return clientArea(dialog, clientSize);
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

namespace {

// What a screen reader meets in a ClickLabel: a link, named by its text, that can be pressed.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) {
            s = static_cast<const ClickLabel*>(widget())->text();
        }
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<ClickLabel*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* clickLabelAccessible(const QString&, QObject* object) {
    auto* label = qobject_cast<ClickLabel*>(object);
    return label ? new ClickLabelAccessible(label) : nullptr;
}

}  // namespace

ClickLabel::ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    static const bool accessible = (QAccessible::installFactory(&clickLabelAccessible), true);
    Q_UNUSED(accessible);
    // The keyboard reaches it by Tab; a click opens its page without moving the focus.
    setFocusPolicy(Qt::TabFocus);
}

void ClickLabel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
                e->accept();
                click();
                return;
            }
            break;
        default:
            break;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    // The focus is drawn around the label, in the style's own way.
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(backgroundRole());
    // Only the keyboard brings the focus here, so it is always shown.
    focus.state |= QStyle::State_KeyboardFocusChange;
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    // The press is the label's own: it does not travel on to the window beneath.
    pressed_ = true;
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        e->button() == Qt::LeftButton && pressed_ && rect().contains(e->position().toPoint());
    if (e->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

ValueLabel::ValueLabel(QWidget* parent, const QString& caption, bool fitsText)
    : QLabel(parent), caption_(caption), fitsText_(fitsText) {
    setTextFormat(Qt::PlainText);
    setAccessibleName(caption_);
}

void fitToText(QLabel* label) {
    // One line of text: its advance, rounded up with a pixel to spare, is its width.
    const QFontMetricsF metrics(label->font());
    const QMargins m = label->contentsMargins();
    const int text = static_cast<int>(std::ceil(metrics.horizontalAdvance(label->text()))) + 2;
    label->resize(text + 2 * label->margin() + m.left() + m.right(),
                  std::max(label->height(),
                           static_cast<int>(std::ceil(metrics.height())) + m.top() + m.bottom()));
}

void ValueLabel::setText(const QString& text) {
    QLabel::setText(text);
    if (fitsText_) fitToText(this);
    setAccessibleName(caption_ + QStringLiteral(": ") + text);
}

void setPaneText(QPlainTextEdit* pane, const QString& crlfText) {
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Straight into the document: the pane's cursor stays at the start, where it is already, so
    // nothing needs to be laid out just to show it.
    pane->document()->setPlainText(text);
}

void setPaneText(QPlainTextEdit* pane, std::string_view crlfText) {
    setPaneText(pane, qs(crlfText));
}

void boundText(QPlainTextEdit* pane, int bound) {
    pane->setProperty(platform::kTextBoundProperty, bound);
    QObject::connect(
        pane->document(), &QTextDocument::contentsChange, pane, [pane, bound](int from, int, int added) {
            QTextDocument* document = pane->document();
            const int length = document->characterCount() - 1;  // less the closing separator
            const int excess = length - bound;
            if (excess <= 0) return;
            // The document allows this edit from its own change signal; the one it starts
            // finds the text within the bound and stops there.
            const int end = std::min(from + added, length);
            QTextCursor cut(document);
            cut.setPosition(std::max(end - excess, 0));
            cut.setPosition(end, QTextCursor::KeepAnchor);
            cut.removeSelectedText();
        });
}

QString paneText(const QPlainTextEdit* pane) {
    QString text = pane->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

}  // namespace ui
