#pragma once

#include <QString>

class QTextEdit;
namespace platform {
class Platform;
}

// Links in the report box. While detection is on, every web address in the box is shown as a
// link, whatever text the box holds, and a press of the left mouse button on one opens it in the
// browser. The report window turns detection on when it loads and off when it unloads; the
// detection belongs to the box and ends with it at the latest.
namespace modRTB {

void StartLinkDetection(QTextEdit* box, platform::Platform& platform);
void StopLinkDetection(QTextEdit* box);

// Opens a link's text in the browser, when it is a web or mail address that may be opened.
void OpenLink(platform::Platform& platform, const QString& linkText);

}  // namespace modRTB
