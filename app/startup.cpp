#include "app/startup.h"

#include "engine/messages.h"
#include "forms/frmmain.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/platform.h"
#include "widgets/ui.h"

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
