#include "app/startup.h"

#include "app/frmmain.h"
#include "app/modhelp.h"
#include "app/ui.h"
#include "app/windowowner.h"
#include "engine/messages.h"
#include "links/reminder.h"
#include "platform/platform.h"

void StartUp(WindowOwner& owner) {
    platform::Platform& p = owner.platform();
    if (p.anotherInstanceRunning()) {
        // The copy already running is left alone: not raised, not told anything.
        p.messageBox(ui::qs(engine::kMsgAlreadyRunning), ui::qs(engine::kAppTitle),
                     platform::MessageIcon::Information, platform::MessageButtons::Ok);
        modHelp::UnloadAllAndEnd(owner);
        return;
    }
    p.seedRandom();
    modHelp::ShowUpdateReminder(owner);
    frmMain& main = owner.main();
    ui::placeOnScreen(&main);
    main.show();
    main.activateWindow();
    modHelp::CoBrand_Randomize(owner);
    owner.prepareDisplayAfterPainting(&main);
}
