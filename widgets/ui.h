#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QPushButton;
class QDialog;
class QFrame;
class QMainWindow;
class QMouseEvent;
class QWidget;
namespace platform {
class Platform;
}

// Small helpers shared by the windows: layout units, the program's fonts and colours, and the
// conversion between the engine's UTF-8 texts and Qt.
namespace ui {

// Window layouts are drawn in twips: 15 twips make one device-independent pixel.
constexpr int tw(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }
constexpr QRect twRect(int left, int top, int width, int height) {
    return {tw(left), tw(top), tw(width), tw(height)};
}

// Verdana, or DejaVu Sans where Verdana is not installed.
QFont font(double points, bool bold = false, bool underline = false);
inline QFont plainFont() { return font(8.25); }

inline const QColor kGreen{0, 128, 0};  // the dark green of every value and entry
inline const QColor kBlack{0, 0, 0};

inline QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The engine works on whole characters; Qt strings hold UTF-16.
inline std::u32string ucs4(const QString& s) {
    const QList<uint> codes = s.toUcs4();
    return {codes.cbegin(), codes.cend()};
}
inline QString fromUcs4(std::u32string_view s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size()));
}

// The program's look, the same on every desktop: the Fusion style in its own light colors and the
// program's regular font, whatever palette, style or fonts the desktop's theme offers. Each
// window's layout sets its colors against these. Windows are drawn without the pixmap cache.
void useProgramLook();

// Paints a widget's background white.
void makeWhite(QWidget* w);
// Runs `then` once the event loop is free after `watched` (a window, or the whole application)
// is first painted: work the person need not wait for comes after what they wait to see.
void afterFirstPaint(QObject* watched, std::function<void()> then);

// A white frame without caption or border.
QFrame* plainFrame(QWidget* parent, const char* name, const QRect& geometry);

// A window's client area: a white panel of the layout's own size (in pixels). Should the window
// not fit on the screen, the panel scrolls inside it; see placeOnScreen.
QWidget* clientArea(QMainWindow* window, QSize size);
QWidget* clientArea(QDialog* window, QSize size);

// Sizes a window to its layout and moves it to the middle of the screen. A window that the
// screen's free area cannot hold is made as large as it can be, its client area scrolling, and
// placed with its title bar on the screen.
void placeOnScreen(QWidget* window);
// Shows one of the program's own dialogs on the screen (see placeOnScreen), modally, above the
// window that opened it (so it has no task bar entry of its own), until it is closed.
void showModalOnScreen(QDialog* dialog, QWidget* opener, platform::Platform& platform);

// A label that reports a click of the left mouse button: pressed and released on the label.
// Every such label opens a page, so it is a link for the keyboard and for screen readers too: Tab
// reaches it and shows that it has the focus, Enter or Space presses it, and a screen reader hears
// a link that offers a press action.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

    // What a click, a key or a screen reader's press does.
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool pressed_ = false;
};

// Sets the order in which Tab goes through `widgets`, first to last.
void tabOrder(std::initializer_list<QWidget*> widgets);

// A label whose text color and font are set in one go.
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              const QFont& font, const QColor& color);
ClickLabel* clickLabel(QWidget* parent, const char* name, const QString& text,
                       const QRect& geometry, const QFont& font, const QColor& color);

// A one-line underlined link with a hand cursor, at its place or, where this system's font runs
// wider than the place allows, grown to its text (around its middle when centred).
ClickLabel* linkLine(QWidget* parent, const char* name, const QString& text, const QRect& place,
                     const QColor& color, bool centred);

// One of the program's fixed dialogs: its name, the program's caption, white, a close box only
// (a modal window must not be minimised out of sight). Returns the client area for its controls.
QWidget* fixedDialog(QDialog* dialog, const char* name, QSize clientSize);

// A bold command button. `autoDefault`: Enter on the focused button presses it.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QRect& geometry, double points, bool autoDefault);

// Fits a one-line label to its text; cheaper than asking the label, which lays its text out.
void fitToText(QLabel* label);

// A value shown beside its caption. A screen reader hears "caption: value", kept current as the
// value changes. A one-line value keeps its size fitted to its text; a wrapping one keeps its box.
class ValueLabel : public QLabel {
    Q_OBJECT
public:
    ValueLabel(QWidget* parent, const QString& caption, bool fitsText);
    void setText(const QString& text);

private:
    QString caption_;
    bool fitsText_;
};

// Multi-line panes hold texts whose line breaks are CR LF; the widget itself keeps LF.
void setPaneText(QPlainTextEdit* pane, std::string_view crlfText);
void setPaneText(QPlainTextEdit* pane, const QString& crlfText);
QString paneText(const QPlainTextEdit* pane);

// The most a pane that a person types into holds: pages of notes beside a hexagram, far more
// than anyone writes there, and little enough that the report of four full panes comes at once.
inline constexpr int kPaneTextBound = 10000;
// Holds a pane to at most `bound` characters, however text arrives (typed, pasted, dropped, from
// an input method or an accessibility client): what goes past the bound is cut from the end of
// what arrived. The bound is also published to accessibility clients.
void boundText(QPlainTextEdit* pane, int bound);

}  // namespace ui
