#include "widgets/modrtb.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

#include "engine/links.h"
#include "platform/platform.h"
#include "widgets/ui.h"

namespace modRTB {

namespace {

// Positions in a block's text counted in UTF-16 units, as the document counts them.
int utf16Offset(const std::u32string& text, std::size_t ucs4Index) {
    int offset = 0;
    for (std::size_t i = 0; i < ucs4Index; ++i) offset += text[i] > 0xFFFF ? 2 : 1;
    return offset;
}

const QString kName = QStringLiteral("linkDetection");

// Takes any link, and the underline that shows one, off the text of a block. A link address of
// its own, even an empty one, would make a link of the text on paper.
void makePlain(QTextCursor& cursor, const QTextBlock& block) {
    struct Piece {
        int start, length;
        QTextCharFormat format;
    };
    std::vector<Piece> linked;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        QTextCharFormat format = fragment.charFormat();
        if (!format.hasProperty(QTextFormat::AnchorHref) &&
            !format.hasProperty(QTextFormat::IsAnchor) &&
            !format.hasProperty(QTextFormat::TextUnderlineStyle)) {
            continue;
        }
        format.clearProperty(QTextFormat::AnchorHref);
        format.clearProperty(QTextFormat::IsAnchor);
        format.clearProperty(QTextFormat::TextUnderlineStyle);
        linked.push_back({fragment.position(), fragment.length(), format});
    }
    for (const Piece& p : linked) {
        cursor.setPosition(p.start);
        cursor.setPosition(p.start + p.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(p.format);
    }
}

// Marks the links of a box's text and opens the one pressed.
class LinkDetector : public QObject {
public:
    LinkDetector(QTextEdit* box, platform::Platform& platform)
        : QObject(box), box_(box), platform_(platform) {
        setObjectName(kName);
        box_->viewport()->installEventFilter(this);
        connect(box_->document(), &QTextDocument::contentsChange, this,
                [this](int from, int, int added) { markLinks(from, from + added); });
        markLinks(0, box_->document()->characterCount());
    }

    // Deleting the detector takes its event filter away with it.

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && box_ && watched == box_->viewport()) {
            const auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::LeftButton) {
                const QString link = box_->anchorAt(press->position().toPoint());
                if (!link.isEmpty()) OpenLink(platform_, link);
            }
        }
        return false;  // the box goes on to handle the press as usual
    }

private:
    void markLinks(int from, int to) {
        if (marking_ || !box_) return;
        marking_ = true;
        MarkLinks(*box_->document(), from, to, LinkAddress::OwnText);
        marking_ = false;
    }

    QPointer<QTextEdit> box_;
    platform::Platform& platform_;
    bool marking_ = false;
};

}  // namespace

// Detection is on while the box has a detector.
void StartLinkDetection(QTextEdit* box, platform::Platform& platform) {
    if (!box) return;
    StopLinkDetection(box);
    new LinkDetector(box, platform);
}

void StopLinkDetection(QTextEdit* box) {
    if (!box) return;
    for (QObject* d : box->findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly)) delete d;
}

std::optional<QUrl> LinkUrl(const QString& linkText) {
    const std::optional<std::u32string> target = engine::LinkTarget(ui::ucs4(linkText));
    if (!target) return std::nullopt;
    const QUrl url(ui::fromUcs4(*target), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https" && scheme != u"mailto")) {
        return std::nullopt;
    }
    return url;
}

void OpenLink(platform::Platform& platform, const QString& linkText) {
    if (const std::optional<QUrl> url = LinkUrl(linkText)) platform.openAddress(*url);
}

void MarkLinks(QTextDocument& doc, int from, int to, LinkAddress address) {
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    for (QTextBlock block = doc.findBlock(from); block.isValid() && block.position() <= to;
         block = block.next()) {
        makePlain(cursor, block);
        const QString text = block.text();
        const std::u32string codes = ui::ucs4(text);
        for (const engine::FoundLink& l : engine::FindLinks(codes)) {
            const int start = utf16Offset(codes, l.start);
            const int end = utf16Offset(codes, l.start + l.length);
            const QString linkText = text.mid(start, end - start);
            QString href = linkText;
            if (address == LinkAddress::Opened) {
                const std::optional<QUrl> url = LinkUrl(linkText);
                if (!url) continue;
                // Fully encoded, and without brackets: the PDF writer puts the address into a
                // bracketed string as it stands, where a lone bracket would end it early.
                href = QString::fromLatin1(url->toEncoded())
                           .replace(QLatin1Char('('), QStringLiteral("%28"))
                           .replace(QLatin1Char(')'), QStringLiteral("%29"));
            }
            QTextCharFormat link;
            link.setAnchor(true);
            link.setAnchorHref(href);
            link.setFontUnderline(true);
            cursor.setPosition(block.position() + start);
            cursor.setPosition(block.position() + end, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(link);
        }
    }
    cursor.endEditBlock();
}

}  // namespace modRTB
