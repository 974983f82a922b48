#pragma once

#include <QSizeF>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace report {

// The fewest lines of text the last page of a printed document holds, when the document has more
// than one page and its pages can give the last one that many.
inline constexpr int kFewestLinesOnLastPage = 3;

// Lays `doc` out for `device` on pages of `pageSize` (device pixels, the text area of a page) and
// chooses where its pages break, so that the printed document reads well:
//  - no page begins with an empty line: an empty line that would open a page is left out;
//  - a paragraph (lines of text between empty lines) that fits on one page is not split: it
//    begins the next page instead;
//  - a lead-in stays on the page of the paragraph it leads into: a heading or a label alone on
//    its line (bold throughout), and a title (one line alone, without a label);
//  - the last page holds at least kFewestLinesOnLastPage lines: when it would hold fewer, whole
//    paragraphs of the page before move over to it.
// The document keeps its text; what it gains are page breaks before blocks, and empty blocks
// made invisible. Returns the number of pages.
int LayOutPages(QTextDocument& doc, QPaintDevice* device, QSizeF pageSize);

// Draws the lines of `page` (0 for the first) of a document laid out by LayOutPages, the top of
// the page's text at the painter's origin. Those lines only: a line of the page before or after
// is not drawn at all, not even clipped away, so that nothing of it reaches the printed file,
// neither its text nor a link it carries.
void DrawPage(const QTextDocument& doc, QPainter& painter, int page);

}  // namespace report
