#pragma once

namespace platform {

// Another program may destroy one of this program's windows under it (an X client can). Such a
// window is closed as its close box would close it, so the program never lives on without it:
// losing the main window, or the reading on screen, ends the program.
void closeWindowsTheSystemDestroys();

}  // namespace platform
