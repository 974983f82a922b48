#include "widgets/reportprint.h"

#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <memory>

#include "widgets/modrtb.h"

namespace report {

namespace {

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

void PrintReport(const QTextEdit& box, QPrinter& printer) {
    PaperDocument(box, printer.printRange() == QPrinter::Selection)->print(&printer);
}

}  // namespace report
