#include "app/modhelp.h"

#include "app/ui.h"
#include "app/windowowner.h"
#include "engine/readingfile.h"
#include "platform/platform.h"

namespace modHelp {

QString EncodeText(const QString& text) { return ui::fromUcs4(engine::EncodeText(ui::ucs4(text))); }

QString DecodeText(const QString& text) { return ui::fromUcs4(engine::DecodeText(ui::ucs4(text))); }

void UnloadAllAndEnd(WindowOwner& owner) {
    // The windows' unload handlers see the shutdown under way and start no second one.
    owner.beginShutdown();
    owner.unloadAll();
    owner.markEnded();
    owner.platform().endProgram();
}

}  // namespace modHelp
