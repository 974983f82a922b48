#include "app/modhelp.h"

#include "app/windowowner.h"
#include "platform/platform.h"

namespace modHelp {

void UnloadAllAndEnd(WindowOwner& owner) {
    // The windows' unload handlers see the shutdown under way and start no second one.
    owner.beginShutdown();
    owner.unloadAll();
    owner.markEnded();
    owner.platform().endProgram();
}

}  // namespace modHelp
