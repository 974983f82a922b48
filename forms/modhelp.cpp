/*
 * Provides thin routines over the engine and the platform that the windows call. The text wrappers
 * convert a QString to code points, apply the engine's shift and convert back. The page openers
 * turn an engine page into a URL for the browser. The reminder reads and rewrites one stored
 * setting. Program end runs the owner's shutdown sequence in a fixed order.
 */
#include "forms/modhelp.h"

#include <QUrl>

#include "engine/messages.h"
#include "engine/pages.h"
#include "engine/readingfile.h"
#include "engine/reminder.h"
#include "forms/frmmain.h"
#include "forms/windowowner.h"
#include "platform/platform.h"
#include "widgets/brand.h"
#include "widgets/ui.h"

namespace modHelp {

QString EncodeText(const QString& text) { return ui::fromUcs4(engine::EncodeText(ui::ucs4(text))); }

QString DecodeText(const QString& text) { return ui::fromUcs4(engine::DecodeText(ui::ucs4(text))); }

// beginShutdown also stops prepareDisplay from building a spare display window while the others
// unload. markEnded is set only after every unload handler has returned, and the platform is told
// to end last.
void UnloadAllAndEnd(WindowOwner& owner) {
    // The windows' unload handlers see the shutdown under way and start no second one.
    owner.beginShutdown();
    owner.unloadAll();
    owner.markEnded();
    owner.platform().endProgram();
}

namespace {

void open(platform::Platform& platform, engine::Page page) {
    // StrictMode parses the address as written, without repairing it.
    platform.openAddress(QUrl(ui::qs(engine::PageAddress(page)), QUrl::StrictMode));
}

}  // namespace

void OpenHomePage(platform::Platform& platform) { open(platform, engine::Page::Home); }
void OpenHelpPage(platform::Platform& platform) { open(platform, engine::Page::Help); }
void OpenDownloadPage(platform::Platform& platform) { open(platform, engine::Page::Download); }
void OpenDonatePage(platform::Platform& platform) { open(platform, engine::Page::Donate); }
void OpenCoBrandPage(platform::Platform& platform) { open(platform, engine::Page::CoBrand); }
void OpenFullBrandPage(platform::Platform& platform) { open(platform, engine::Page::FullBrand); }

void ShowUpdateReminder(WindowOwner& owner) {
    platform::Platform& p = owner.platform();
    const QString application = ui::qs(engine::kAppName);
    const QString section = QStringLiteral("Settings");
    // The key and the stored day both go through the same shift as reading files. The setting is
    // therefore always read and written under the encoded key.
    const QString key = EncodeText(QStringLiteral("Duration"));
    const QString stored = DecodeText(p.readSetting(application, section, key));

    const QDate today = p.today();
    const engine::Day day{std::chrono::year(today.year()),
                          std::chrono::month(static_cast<unsigned>(today.month())),
                          std::chrono::day(static_cast<unsigned>(today.day()))};
    const engine::ReminderStep step = engine::DecideReminder(stored.toStdString(), day);
    // The answer starts as No, so a start-up that does not ask never opens the download page.
    platform::MessageAnswer answer = platform::MessageAnswer::No;
    if (step.ask) {
        answer = p.messageBox(ui::qs(engine::kMsgUpdateReminder), ui::qs(engine::kAppTitle),
                              platform::MessageIcon::Information, platform::MessageButtons::YesNo);
    }
    // The day is recorded after the question, whatever the answer.
    if (step.record) {
        p.writeSetting(application, section, key, EncodeText(ui::qs(engine::StoredDay(day))));
    }
    if (answer == platform::MessageAnswer::Yes) OpenDownloadPage(p);
}

void CoBrand_Randomize(WindowOwner& owner) {
    frmMain* main = owner.loadedMain();
    if (!main) return;
    // An odd draw (1, 3 or 5) puts the co-brand label in front, and an even one (2, 4 or 6) the
    // full-brand label. If the main window is not loaded, nothing happens.
    const int intCoBrandRandomNumber = owner.platform().randomBetween(1, 6);
    if (intCoBrandRandomNumber % 2 == 1) {
        brand::bringToFront(main->lblCobrand, main->lblFullBrand);
    } else {
        brand::bringToFront(main->lblFullBrand, main->lblCobrand);
    }
}

}  // namespace modHelp
