/*
 * Checks that report::LayOutPages breaks a document into pages between paragraphs, keeps headings
 * and titles with the text after them, drops an empty line at the top of a page and avoids a last
 * page of one line. Each case builds a document with one block per line, sets the page height to
 * the given number of lines plus half a line, and compares the page each block starts on and the
 * page count. It also checks that the text still has one line per block.
 */
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <cmath>
#include <string>
#include <vector>

#include "widgets/paperpages.h"

namespace {

// A document of one block per line: "" an empty line, "#..." a bold heading, anything else
// plain text.
void fill(QTextDocument& doc, const std::vector<std::string>& lines) {
    // Blocks are split with insertBlock only between lines, so the block count equals the number
    // of lines, an empty string included.
    QTextCursor cursor(&doc);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        // The leading # is dropped from the text and only marks the block bold.
        const bool heading = !lines[i].empty() && lines[i][0] == '#';
        QTextCharFormat format;
        format.setFontWeight(heading ? QFont::Bold : QFont::Normal);
        cursor.insertText(QString::fromStdString(heading ? lines[i].substr(1) : lines[i]), format);
    }
}

// The page each block begins on (0 for the first), or -1 for a block left out.
std::vector<int> pagesOfBlocks(const QTextDocument& doc) {
    std::vector<int> pages;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.isVisible()) {
            pages.push_back(-1);
            continue;
        }
        // The top is the block's position plus its first line's offset. Dividing by the page
        // height gives the page, and the 0.01 keeps a top that lands just short of a boundary,
        // such as 2.999 pages, on page 3.
        const qreal top = b.layout()->position().y() + b.layout()->lineAt(0).y();
        pages.push_back(static_cast<int>(std::floor(top / doc.pageSize().height() + 0.01)));
    }
    return pages;
}

TEST(PaperPages, BreakBetweenParagraphsKeepLeadInsWithTheirTextAndFillTheLastPage) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        int linesPerPage;
        std::vector<int> pages;
    } cases[] = {
        {"a paragraph that fits on a page is not split",
         {"a1", "a2", "", "b1", "b2", "b3", "", "c1", "c2", "c3"},
         5,
         {0, 0, 0, 1, 1, 1, 1, 2, 2, 2}},
        {"a paragraph taller than a page is split, as it must be",
         {"a1", "a2", "a3", "a4", "a5"},
         3,
         {0, 0, 0, 1, 1}},
        {"an empty line at the top of a page is left out",
         {"a1", "a2", "a3", "", "b1", "b2", "b3"},
         3,
         {0, 0, 0, -1, 1, 1, 1}},
        {"a heading stays with what follows it, and so does the empty line between",
         {"a1", "a2", "a3", "", "#Heading", "", "b1", "b2"},
         5,
         {0, 0, 0, 0, 1, 1, 1, 1}},
        {"a title stays with what follows it",
         {"a1", "a2", "", "Title", "", "b1", "b2"},
         5,
         {0, 0, 0, 1, 1, 1, 1}},
        {"a last page of one line takes the paragraph before it",
         {"a1", "a2", "", "b1", "b2", "", "c1"},
         6,
         {0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        fill(doc, c.lines);
        doc.setDocumentMargin(0);
        // Laying out first gives the first block a line whose height can be measured.
        doc.pageCount();  // lays the document out
        // Every block uses the same default font, so the first line's height stands for all lines.
        const qreal lineHeight = doc.begin().layout()->lineCount() > 0
                                     ? doc.begin().layout()->lineAt(0).height()
                                     : 0;
        ASSERT_GT(lineHeight, 0);
        // Room for the given number of lines and half of one more.
        const int pages = report::LayOutPages(
            doc, nullptr, QSizeF(400, (c.linesPerPage + 0.5) * lineHeight));
        EXPECT_EQ(pagesOfBlocks(doc), c.pages);
        // The page count is one past the page of the last block; in the last case, c1 moves to
        // page 1 and the result is 2.
        EXPECT_EQ(pages, c.pages.back() + 1);
        // A left-out block is hidden, not removed, so the plain text keeps one line per input
        // line.
        EXPECT_EQ(doc.toPlainText().split(QLatin1Char('\n')).size(),
                  static_cast<qsizetype>(c.lines.size()))
            << "the text stays as it was";
    }
}

}  // namespace
