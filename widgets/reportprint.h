#pragma once

#include <QColor>

#include "engine/report.h"

#include <memory>

class QPrinter;
class QTextDocument;
class QTextEdit;

namespace report {

inline QColor qcolor(engine::Rgb c) { return QColor(c.r, c.g, c.b); }

// Prints the report box on paper: the selected part when the printer was set to print the
// selection and text is selected, otherwise the whole report; every page of it, whatever pages
// the printer was set to. Fonts and bold are kept; colors change to their paper colors, so white
// values and yellow headings read on white paper. Pages break where LayOutPages chooses, and
// each page has its number at its foot.
// Printing into a file goes into a new file beside it, which takes the file's place only once
// it is printed whole; a print that fails leaves nothing behind, and a file that was there stays
// as it was. Returns whether the report was printed.
bool PrintReport(const QTextEdit& box, QPrinter& printer);

// The document that printing puts on paper: the whole report, or only its selected part, in
// paper colors. The web addresses its own text shows are its links, each carrying the address
// it opens; no other text is a link.
std::unique_ptr<QTextDocument> PaperDocument(const QTextEdit& box, bool selectionOnly);

// Sets the printer to print every page, of the whole document or of the selection: no page
// range of its own, and none passed on to a CUPS print server (no page range, no odd or even
// pages only).
void PrintEveryPage(QPrinter& printer);

}  // namespace report
