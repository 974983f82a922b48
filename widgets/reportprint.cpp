#include "widgets/reportprint.h"

#include <QFile>
#include <QPainter>
#include <QPrintEngine>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>

#include "platform/readingfileio.h"
#include "widgets/modrtb.h"
#include "widgets/paperpages.h"

namespace report {

namespace {

// The margin around the text of every page, inside the printer's own margins.
constexpr qreal kMarginInches = 2 / 2.54;

// The options that go with a job to a CUPS print server, as name and value pairs: Qt keeps them
// under this key of a printer's print engine.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Every run in a screen color takes that color's paper color.
void usePaperColors(QTextDocument& doc) {
    QTextCursor cursor(&doc);
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(QTextFormat::ForegroundBrush)) continue;
            const QColor screen = format.foreground().color();
            for (engine::ReportColor c : {engine::ReportColor::Black, engine::ReportColor::White,
                                          engine::ReportColor::Yellow}) {
                if (screen != qcolor(engine::ScreenRgb(c))) continue;
                QTextCharFormat paper;
                paper.setForeground(qcolor(engine::PaperRgb(c)));
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(),
                                   QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(paper);
                break;
            }
        }
    }
}

// Draws the pages of a document laid out by LayOutPages, each with its number at its foot.
// Returns whether the printer took every page.
bool printPages(QTextDocument& paper, QPrinter& printer) {
    // A printer without margins of its own gets narrow ones, as Qt's document printing gives it.
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull()) {
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QPointF margin(kMarginInches * printer.logicalDpiX(),
                         kMarginInches * printer.logicalDpiY());
    const QSizeF text(printer.width() - 2 * margin.x(), printer.height() - 2 * margin.y());
    const int pages = LayOutPages(paper, &printer, text);
    painter.setFont(paper.defaultFont());
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(margin);
        DrawPage(paper, painter, page);
        painter.restore();

        const QString number = QString::number(page + 1);
        const QFontMetricsF metrics(painter.font(), &printer);
        painter.drawText(QPointF(margin.x() + text.width() - metrics.horizontalAdvance(number),
                                 margin.y() + text.height() + metrics.ascent() +
                                     5.0 * printer.logicalDpiY() / 72),
                         number);
    }
    return painter.end();
}

// Whether a PDF file was written to its end: it closes with the mark of a PDF's end, after the
// place of its cross-reference table, and that table begins there. A file cut short, or one
// that lost a piece on the way, fails.
bool isWholePdf(const QByteArray& pdf) {
    const QByteArray end = pdf.trimmed();
    if (!end.endsWith("%%EOF")) return false;
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0) return false;
    bool number = false;
    const qlonglong table = end.mid(at + 9, end.size() - 5 - at - 9).trimmed().toLongLong(&number);
    return number && table >= 0 && table < at && pdf.mid(table, 4) == "xref";
}

// Prints into a temporary file beside `target`, and writes `target` from it only when it was
// printed whole. The temporary file goes in every case.
bool printIntoFile(QTextDocument& paper, QPrinter& printer, const QString& target) {
    QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
    if (!part.open()) return false;
    part.close();
    // Not ending in ".pdf", the temporary name leaves the printer's output format as it is.
    printer.setOutputFileName(part.fileName());
    const bool printed = printPages(paper, printer);
    printer.setOutputFileName(target);
    if (!printed) return false;

    QFile written(part.fileName());
    if (!written.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = written.readAll();
    written.close();
    if (bytes.isEmpty()) return false;
    if (printer.outputFormat() == QPrinter::PdfFormat && !isWholePdf(bytes)) return false;
    return !readingfile::WriteWhole(target, bytes);
}

}  // namespace

std::unique_ptr<QTextDocument> PaperDocument(const QTextEdit& box, bool selectionOnly) {
    auto doc = std::unique_ptr<QTextDocument>(box.document()->clone());
    doc->setDefaultFont(box.document()->defaultFont());
    usePaperColors(*doc);
    const QTextCursor selection = box.textCursor();
    if (selectionOnly && selection.hasSelection()) {
        QTextCursor part(doc.get());
        part.setPosition(selection.selectionStart());
        part.setPosition(selection.selectionEnd(), QTextCursor::KeepAnchor);
        auto selected = std::make_unique<QTextDocument>();
        selected->setDefaultFont(doc->defaultFont());
        QTextCursor(selected.get()).insertFragment(QTextDocumentFragment(part));
        doc = std::move(selected);
    }
    // The links are found again in what is printed: a selection that cuts an address short
    // links to what it shows, not to the whole address.
    modRTB::MarkLinks(*doc, 0, doc->characterCount(), modRTB::LinkAddress::Opened);
    return doc;
}

void PrintEveryPage(QPrinter& printer) {
    if (printer.printRange() != QPrinter::Selection) printer.setPrintRange(QPrinter::AllPages);
    printer.setPageRanges(QPageRanges());
    QPrintEngine* engine = printer.printEngine();
    if (!engine) return;
    const QStringList options = engine->property(kCupsOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] == u"page-ranges" || options[i] == u"page-set") continue;
        kept << options[i] << options[i + 1];
    }
    if (kept.size() != options.size()) engine->setProperty(kCupsOptions, kept);
}

bool PrintReport(const QTextEdit& box, QPrinter& printer) {
    const bool selectionOnly =
        printer.printRange() == QPrinter::Selection && box.textCursor().hasSelection();
    PrintEveryPage(printer);
    const std::unique_ptr<QTextDocument> paper = PaperDocument(box, selectionOnly);
    const QString target = printer.outputFileName();
    if (target.isEmpty()) return printPages(*paper, printer);
    return printIntoFile(*paper, printer, target);
}

}  // namespace report
