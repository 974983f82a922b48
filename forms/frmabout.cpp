/*
 * Builds the about dialog in code: an icon, the program caption, a description, two clickable link
 * lines and an OK button, placed at fixed positions in a dialog of fixed size. OK calls the
 * owner's unloadAbout directly. Every other way of closing reaches the same call through the done
 * override. The two links pass the owner's platform to modHelp, which opens the pages.
 */
#include "forms/frmabout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "content/pictures.h"
#include "engine/messages.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/platform.h"
#include "widgets/ui.h"

using ui::twRect;

namespace {

// The caption colour; the two link lines use pure blue.
const QColor kBrightGreen{0, 192, 0};
const QColor kLinkBlue{0, 0, 255};

}  // namespace

frmAbout::frmAbout(WindowOwner& owner) : owner_(owner) {
    // The controls go into the widget fixedDialog returns. Sizes and positions here are in twips,
    // converted through ui::tw and twRect.
    QWidget* client = ui::fixedDialog(this, "frmAbout", QSize(ui::tw(6345), ui::tw(3405)));

    picIcon = new QLabel(client);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twRect(120, 120, 480, 480));
    picIcon->setPixmap(QPixmap(pictures::icon(32)));
    picIcon->setAccessibleName(QStringLiteral("Kelvaro Velmora icon"));

    Label2 = ui::label(client, "Label2", ui::qs(engine::kWindowCaption),
                       twRect(840, 255, 3705, 345), ui::font(14.25, true), kBrightGreen);
    Label1 = ui::label(
        client, "Label1",
        QStringLiteral("Kelvaro Velmora is a simple software that correlates runic divination "
                       "with the I Ching form of esoteric divination. This software gives a "
                       "detailed description of your sun sign personality, rune stone "
                       "characteristics and corresponding I Ching hexagram features."),
        twRect(120, 720, 6123, 855), ui::plainFont(), ui::kGreen);
    // The long text wraps inside its fixed rectangle, starting at the top left, rather than
    // running past the box.
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblHomePage = ui::linkLine(
        client, "lblHomePage",
        QStringLiteral("Click here to visit us at %1").arg(ui::qs(engine::kSiteAddress)),
        twRect(2160, 1560, 4050, 195), kLinkBlue, false);
    Label6 = ui::label(client, "Label6",
                       QStringLiteral("Home Business Opportunity. Start your own Internet "
                                      "business and make money online. Get this software fully "
                                      "branded for your website."),
                       twRect(120, 1920, 6135, 615), ui::font(8.25, true), ui::kGreen);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5 = ui::linkLine(client, "Label5", QStringLiteral("Click here for more details"),
                          twRect(3960, 2520, 2295, 195), kLinkBlue, false);

    // A white rule across the window: on the white window it only parts the button from the text.
    Line2 = new QFrame(client);
    Line2->setObjectName(QStringLiteral("Line2"));
    // The rule is one pixel high and spans the client's full width. With no frame drawn, only the
    // white fill shows.
    Line2->setGeometry(0, ui::tw(3120), client->width(), 1);
    Line2->setFrameShape(QFrame::NoFrame);
    ui::makeWhite(Line2);

    // The default and the cancel button: Enter and Esc close the box as OK does.
    cmdOK = ui::button(client, "cmdOK", QStringLiteral("&OK"), twRect(4983, 3000, 1260, 345), 8.25,
                       true);
    // As the default button, OK is pressed by Enter.
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    // Tab moves from OK to the home-page link and then to the details link.
    ui::tabOrder({cmdOK, lblHomePage, Label5});

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(lblHomePage, &ui::ClickLabel::clicked, this, [this] { lblHomePage_Click(); });
    connect(Label5, &ui::ClickLabel::clicked, this, [this] { Label5_Click(); });
}

frmAbout::~frmAbout() = default;

// OK asks the owner to unload the box, the same call done makes after any other close.
void frmAbout::cmdOK_Click() { owner_.unloadAbout(); }

void frmAbout::lblHomePage_Click() { modHelp::OpenHomePage(owner_.platform()); }

void frmAbout::Label5_Click() { modHelp::OpenFullBrandPage(owner_.platform()); }

// Placement and modality are left to ui::showModalOnScreen, together with the owner's platform.
void frmAbout::showOnScreen(QWidget* opener) {
    ui::showModalOnScreen(this, opener, owner_.platform());
}

// QDialog::done runs first: it ends any modal loop with the result and hides the box. The owner's
// unload then follows, so Esc, the title bar and any accept or reject all unload the box as OK
// does.
void frmAbout::done(int result) {
    QDialog::done(result);
    owner_.unloadAbout();
}
