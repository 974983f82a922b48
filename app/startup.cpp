#include "app/startup.h"

#include "engine/messages.h"
#include "forms/frmmain.h"
#include "forms/modhelp.h"
#include "forms/windowowner.h"
#include "platform/platform.h"
#include "widgets/ui.h"

void StartUp(WindowOwner& owner, const QString& file) {
    platform::Platform& p = owner.platform();
    if (p.anotherInstanceRunning()) {
        // A file goes to the copy already running, which opens it. Otherwise that copy is left
        // alone: not raised, not told anything.
        if (!file.isEmpty() && p.handToRunningCopy(file)) {
            modHelp::UnloadAllAndEnd(owner);
            return;
        }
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
    // From here on a second copy may hand this one its file.
    p.acceptHandedFiles([&owner](const QString& handed) {
        if (frmMain* m = owner.loadedMain(); m && !owner.shuttingDown()) m->OpenHandedFile(handed);
    });
    if (!file.isEmpty()) {
        main.OpenReadingFile(file);
    } else {
        owner.prepareDisplayAfterPainting(&main);
    }
}
