#pragma once

#include <QString>

class QTextEdit;
class QWidget;
namespace platform {
class Platform;
}

// Links in the report box. While detection is on, every web address in the box is shown as a
// link, whatever text the box holds, and a press of the left mouse button on one opens it in the
// browser. One box at a time: the report window turns detection on when it loads and off when it
// unloads.
namespace modRTB {

void StartLinkDetection(QTextEdit* box, QWidget* reportWindow, platform::Platform& platform);
void StopLinkDetection();

// Opens a link's text in the browser, when it is a web or mail address that may be opened.
void OpenLink(platform::Platform& platform, const QString& linkText);

}  // namespace modRTB
