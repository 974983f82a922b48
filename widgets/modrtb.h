#pragma once

#include <QString>
#include <QUrl>
#include <optional>

class QTextDocument;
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

// The address a link's text opens: a web or mail address, or nothing for any other text.
std::optional<QUrl> LinkUrl(const QString& linkText);

// What address a marked link carries: its own text, as the report box keeps it, or the address
// it opens, as paper needs it (a reader's viewer opens it without our help).
enum class LinkAddress { OwnText, Opened };

// Marks the web addresses in the blocks of `doc` that hold positions `from` to `to` as links,
// underlined, each carrying its address; all other text in those blocks carries no link and no
// underline of its own.
void MarkLinks(QTextDocument& doc, int from, int to, LinkAddress address);

}  // namespace modRTB
