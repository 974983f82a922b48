#include "widgets/paperpages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <optional>
#include <set>

namespace report {

namespace {

bool isEmptyLine(const QTextBlock& block) { return block.text().trimmed().isEmpty(); }

// Whether the visible text of a block is bold throughout, or bold anywhere.
bool boldThroughout(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.text().trimmed().isEmpty() && f.charFormat().fontWeight() < QFont::Bold) {
            return false;
        }
    }
    return !isEmptyLine(block);
}

bool boldAnywhere(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (!f.text().trimmed().isEmpty() && f.charFormat().fontWeight() >= QFont::Bold) {
            return true;
        }
    }
    return false;
}

// The page on which line `line` of a laid-out block lies (0 for the first page).
int pageOf(const QTextBlock& block, int line, qreal pageHeight) {
    const QTextLayout* layout = block.layout();
    const QTextLine l = layout->lineAt(line);
    const qreal middle = layout->position().y() + l.y() + l.height() / 2;
    return static_cast<int>(std::floor(middle / pageHeight));
}

// Lines of text between empty lines: the blocks from `first` to `last`.
struct Paragraph {
    QTextBlock first, last;
};

Paragraph paragraphOf(const QTextBlock& block) {
    Paragraph p{block, block};
    while (p.first.previous().isValid() && !isEmptyLine(p.first.previous())) {
        p.first = p.first.previous();
    }
    while (p.last.next().isValid() && !isEmptyLine(p.last.next())) p.last = p.last.next();
    return p;
}

// The paragraphs before and after a block, across the empty lines between.
std::optional<Paragraph> paragraphBefore(const QTextBlock& block) {
    QTextBlock b = block.previous();
    while (b.isValid() && isEmptyLine(b)) b = b.previous();
    if (!b.isValid()) return std::nullopt;
    return paragraphOf(b);
}

std::optional<Paragraph> paragraphAfter(const QTextBlock& block) {
    QTextBlock b = block.next();
    while (b.isValid() && isEmptyLine(b)) b = b.next();
    if (!b.isValid()) return std::nullopt;
    return paragraphOf(b);
}

// A heading, a label alone on its line, or a title: what it opens follows it on the same page.
bool leadsIn(const Paragraph& p) {
    if (boldThroughout(p.first)) return true;
    return p.first == p.last && p.first.layout()->lineCount() == 1 && !boldAnywhere(p.first);
}

// Where the lines of the laid-out document fall on its pages.
class Pages {
public:
    Pages(QTextDocument& doc, qreal pageHeight) : doc_(doc), height_(pageHeight) {}

    // Lays the document out again after a change, and tells how many pages it has.
    int count() const { return doc_.pageCount(); }

    int pageOf(const QTextBlock& block, int line) const {
        return report::pageOf(block, line, height_);
    }
    int firstPage(const QTextBlock& block) const { return pageOf(block, 0); }

    // The first visible block with a line on `page`.
    QTextBlock opener(int page) const {
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            if (!b.isVisible() || b.layout()->lineCount() == 0) continue;
            if (pageOf(b, b.layout()->lineCount() - 1) >= page) return b;
        }
        return {};
    }

    // Whether the block opens its page: its first line is the page's first.
    bool opensPage(const QTextBlock& block) const { return opener(firstPage(block)) == block; }

    // The lines of text (empty lines not counted) on `page`.
    int linesOn(int page) const {
        int lines = 0;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            if (!b.isVisible() || isEmptyLine(b)) continue;
            for (int i = 0; i < b.layout()->lineCount(); ++i) lines += pageOf(b, i) == page;
        }
        return lines;
    }

    qreal height(const Paragraph& p) const {
        qreal h = 0;
        for (QTextBlock b = p.first;; b = b.next()) {
            for (int i = 0; i < b.layout()->lineCount(); ++i) h += b.layout()->lineAt(i).height();
            if (b == p.last) break;
        }
        return h;
    }

    qreal pageHeight() const { return height_; }

private:
    QTextDocument& doc_;
    qreal height_;
};

// Chooses the page breaks of one document; see LayOutPages.
class PageBreaker {
public:
    PageBreaker(QTextDocument& doc, qreal pageHeight) : doc_(doc), pages_(doc, pageHeight) {}

    int run() {
        const int blocks = doc_.blockCount();
        // Every step moves a page break towards the start or leaves a line out, so this many
        // rounds are never needed; the bound only guards against a layout that never settles.
        for (int round = 0; round <= blocks + 1; ++round) {
            restart();
            for (int step = 0; step <= 2 * blocks + 1 && improveOnce(); ++step) {
            }
            if (!fillLastPage()) break;
        }
        return pages_.count();
    }

private:
    // Back to the document as it came, with the breaks chosen to fill the last page.
    void restart() {
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            if (!b.isVisible()) show(b, true);
        }
        for (int number : broken_) setBreak(doc_.findBlockByNumber(number), false);
        broken_.clear();
        for (int number : pulled_) breakBefore(doc_.findBlockByNumber(number));
    }

    // Mends the first page, from the top, whose beginning reads badly; false when none does.
    bool improveOnce() {
        const int count = pages_.count();
        for (int page = 0; page < count; ++page) {
            const QTextBlock top = pages_.opener(page);
            if (!top.isValid()) continue;
            if (isEmptyLine(top)) {
                // An empty line between a lead-in and what it leads into stays between them:
                // both go to this page. Any other empty line at the top is left out.
                const std::optional<Paragraph> before = paragraphBefore(top);
                const std::optional<Paragraph> after = paragraphAfter(top);
                if (page > 0 && before && after && leadsIn(*before)) {
                    const QTextBlock start = leadInStart(*after);
                    if (start != after->first && breakBefore(start)) return true;
                }
                show(top, false);
                return true;
            }
            if (page == 0) continue;
            const Paragraph p = paragraphOf(top);
            const bool split = p.first != top || pages_.firstPage(top) < page;
            if (split) {
                if (pages_.height(p) <= pages_.pageHeight() && !pages_.opensPage(p.first) &&
                    breakBefore(leadInStart(p))) {
                    return true;
                }
                continue;
            }
            const QTextBlock start = leadInStart(p);
            if (start != p.first && breakBefore(start)) return true;
        }
        return false;
    }

    // Where a page must begin for `p` to begin it: before the lead-ins that precede it, unless
    // one of them already opens its page. That is `p` itself when nothing leads into it.
    QTextBlock leadInStart(const Paragraph& p) const {
        QTextBlock start = p.first;
        for (std::optional<Paragraph> q = paragraphBefore(start);
             q && leadsIn(*q) && !pages_.opensPage(q->first); q = paragraphBefore(start)) {
            start = q->first;
        }
        return start;
    }

    // When the last page holds too few lines, the paragraph before it (with what leads into it)
    // is to move over, unless it opens its own page. Returns whether it will.
    bool fillLastPage() {
        const int last = pages_.count() - 1;
        if (last < 1 || pages_.linesOn(last) >= kFewestLinesOnLastPage) return false;
        const QTextBlock top = pages_.opener(last);
        if (!top.isValid() || paragraphOf(top).first != top) return false;
        const std::optional<Paragraph> before = paragraphBefore(top);
        if (!before) return false;
        const QTextBlock start = leadInStart(*before);
        if (pages_.opensPage(start)) return false;
        // A break chosen earlier for this page gives way to the new one.
        pulled_.erase(top.blockNumber());
        pulled_.insert(start.blockNumber());
        return true;
    }

    // Makes a page begin with `block`; false when one already does.
    bool breakBefore(const QTextBlock& block) {
        if (!block.isValid() ||
            block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            return false;
        }
        setBreak(block, true);
        broken_.insert(block.blockNumber());
        return true;
    }

    void setBreak(const QTextBlock& block, bool on) {
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(on ? QTextFormat::PageBreak_AlwaysBefore
                                     : QTextFormat::PageBreak_Auto);
        QTextCursor(block).setBlockFormat(format);
    }

    void show(QTextBlock block, bool visible) {
        block.setVisible(visible);
        doc_.markContentsDirty(block.position(), block.length());
    }

    QTextDocument& doc_;
    Pages pages_;
    std::set<int> broken_;  // blocks given a page break, by number
    std::set<int> pulled_;  // of those, the ones that fill the last page
};

}  // namespace

void DrawPage(const QTextDocument& doc, QPainter& painter, int page) {
    const qreal height = doc.pageSize().height();
    painter.save();
    painter.translate(0, -page * height);
    // The text color of runs that have none of their own.
    painter.setPen(Qt::black);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible()) continue;
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            if (pageOf(b, i, height) == page) layout->lineAt(i).draw(&painter, layout->position());
        }
    }
    painter.restore();
}

int LayOutPages(QTextDocument& doc, QPaintDevice* device, QSizeF pageSize) {
    doc.documentLayout()->setPaintDevice(device);
    doc.setDocumentMargin(0);
    doc.setPageSize(pageSize);
    return PageBreaker(doc, pageSize.height()).run();
}

}  // namespace report
