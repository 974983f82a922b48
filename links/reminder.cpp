/*
 * Two start-up routines that both go through the WindowOwner's platform. The update reminder reads
 * a stored day from the settings, lets the engine decide whether to ask and whether to record
 * today, then may open the download page. The brand routine shuffles the two promotional labels of
 * the loaded main window.
 */
#include "links/reminder.h"

#include "app/frmmain.h"
#include "app/modhelp.h"
#include "app/ui.h"
#include "app/windowowner.h"
#include "engine/messages.h"
#include "engine/reminder.h"
#include "links/brand.h"
#include "links/pages.h"
#include "platform/platform.h"

namespace modHelp {

void ShowUpdateReminder(WindowOwner& owner) {
    platform::Platform& p = owner.platform();
    const QString application = ui::qs(engine::kAppName);
    const QString section = QStringLiteral("Settings");
    // The key name goes through EncodeText and the stored value through DecodeText, so the read
    // here and the write below must use the same encoded key.
    const QString key = EncodeText(QStringLiteral("Duration"));
    const QString stored = DecodeText(p.readSetting(application, section, key));

    const QDate today = p.today();
    const engine::Day day{today.year(), today.month(), today.day()};
    // The stored text and today's date go to the engine. Its ask and record flags steer the
    // message box and the settings write independently of each other.
    const engine::ReminderStep step = engine::DecideReminder(stored.toStdString(), day);
    // Starts as No, so when the engine does not ask, the download page is never opened.
    platform::MessageAnswer answer = platform::MessageAnswer::No;
    if (step.ask) {
        answer = p.messageBox(ui::qs(engine::kMsgUpdateReminder), ui::qs(engine::kAppTitle),
                              platform::MessageIcon::Information, platform::MessageButtons::YesNo);
    }
    if (step.record) {
        p.writeSetting(application, section, key, EncodeText(ui::qs(engine::StoredDay(day))));
    }
    // The download page opens only after the day has been recorded, so a Yes is not asked again on
    // the next start.
    if (answer == platform::MessageAnswer::Yes) OpenDownloadPage(p);
}

void CoBrand_Randomize(WindowOwner& owner) {
    frmMain* main = owner.loadedMain();
    // With no loaded main window there are no labels to reorder, so nothing happens.
    if (!main) return;
    const int intCoBrandRandomNumber = owner.platform().randomBetween(1, 6);
    // An odd draw brings lblCobrand in front of lblFullBrand, and an even draw does the reverse.
    // For example, 3 shows the co-brand label and 4 shows the full-brand label.
    if (intCoBrandRandomNumber % 2 == 1) {
        brand::bringToFront(main->lblCobrand, main->lblFullBrand);
    } else {
        brand::bringToFront(main->lblFullBrand, main->lblCobrand);
    }
}

}  // namespace modHelp
