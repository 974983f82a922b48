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
// selection and text is selected, otherwise the whole report. Fonts and bold are kept; colors
// change to their paper colors, so white values and yellow headings read on white paper. Pages
// break where LayOutPages chooses, and each page has its number at its foot. Returns whether
// the printer took every page.
bool PrintReport(const QTextEdit& box, QPrinter& printer);

// The document that printing puts on paper: the whole report, or only its selected part, in
// paper colors. The web addresses its own text shows are its links, each carrying the address
// it opens; no other text is a link.
std::unique_ptr<QTextDocument> PaperDocument(const QTextEdit& box, bool selectionOnly);

}  // namespace report
