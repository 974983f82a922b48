#pragma once

#include <QRect>
#include <QString>

class QWidget;
namespace ui {
class ClickLabel;
}

// The maker's banner and the two promotional labels that several windows carry.
namespace brand {

QString bannerText();
// The two link lines at the top of the report window.
QString forumLineText();
QString siteLineText();
QString fullBrandText();
QString coBrandText();

// A banner or promotional label: centred, green, underlined where asked, with a hand cursor.
ui::ClickLabel* linkLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry, double points, bool underline, bool opaque);

struct PromoLabels {
    ui::ClickLabel* lblFullBrand;
    ui::ClickLabel* lblCobrand;
};
// The two promotional labels, stacked on one spot inside `frame`; lblFullBrand lies in front.
PromoLabels promoLabels(QWidget* frame, const QRect& geometry);

// Brings one of two stacked labels to the front. The one behind cannot be seen or clicked, so it
// is hidden as well: nothing paints it and no screen reader reads it out.
void bringToFront(ui::ClickLabel* front, ui::ClickLabel* behind);

}  // namespace brand
