/*
 * Supplies the banner, link-line and promotional texts and builds the clickable labels that show
 * them. promoLabels puts both promotional labels on one geometry inside a frame. It then hands
 * them to bringToFront, which raises and shows the first label and hides the other, so only one is
 * visible at a time.
 */
#include "widgets/brand.h"

#include <QLabel>

#include "engine/messages.h"
#include "widgets/ui.h"

namespace brand {

// The site address fills the %1 placeholder, as it does in siteLineText.
QString bannerText() {
    return QStringLiteral(
               "Join the Kelvaro Velmora discussion board and share your readings with other "
               "rune readers. Visit it now at %1")
        .arg(ui::qs(engine::kSiteAddress));
}

QString forumLineText() { return QStringLiteral("Talk about your reading on our forum"); }

QString siteLineText() {
    return QStringLiteral("Visit us at %1").arg(ui::qs(engine::kSiteAddress));
}

QString fullBrandText() {
    return QStringLiteral(
        "Home Business Opportunity. Start your own Internet business and make money online. "
        "Get this software fully branded for your website. Click here for more details.");
}

QString coBrandText() {
    // The caption's doubled ampersand shows as one; a label shows its text as it stands.
    return QStringLiteral(
        "Co-brand this software for your site.  Increase loyalty and traffic to your site. Put "
        "your site's name &  link here. See \"Help\" for details.    Click Here for more info on "
        "co-branding.");
}

ui::ClickLabel* linkLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, double points, bool underline, bool opaque) {
    // Every label made here is green; callers vary only the size, underline and whether it is
    // opaque.
    ui::ClickLabel* l =
        ui::clickLabel(parent, name, text, geometry, ui::font(points, true, underline), ui::kGreen);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setWordWrap(true);
    l->setCursor(Qt::PointingHandCursor);
    // The accessible name repeats the full text, so a screen reader reads out what the label
    // shows.
    l->setAccessibleName(text);
    if (opaque) ui::makeWhite(l);
    return l;
}

PromoLabels promoLabels(QWidget* frame, const QRect& geometry) {
    ui::ClickLabel* full =
        linkLabel(frame, "lblFullBrand", fullBrandText(), geometry, 8.25, true, true);
    ui::ClickLabel* co = linkLabel(frame, "lblCobrand", coBrandText(), geometry, 8.25, true, true);
    // Siblings made later sit on top, so co would cover full; full is raised and co hidden.
    bringToFront(full, co);
    return {full, co};
}

void bringToFront(ui::ClickLabel* front, ui::ClickLabel* behind) {
    front->raise();
    front->setVisible(true);
    behind->setVisible(false);
}

}  // namespace brand
