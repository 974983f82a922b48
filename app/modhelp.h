#pragma once

class WindowOwner;

namespace modHelp {

// Unloads every loaded window, then ends the program. The only way the program ends.
void UnloadAllAndEnd(WindowOwner& owner);

}  // namespace modHelp
