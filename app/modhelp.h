#pragma once

#include <QString>

class WindowOwner;

namespace modHelp {

// The character shift of reading files and of the stored reminder date: every character code of
// the 8-bit code page raised (or lowered) by 85; a character that would leave the code page, or
// has no place in it, is left out.
QString EncodeText(const QString& text);
QString DecodeText(const QString& text);

// Unloads every loaded window, then ends the program. The only way the program ends.
void UnloadAllAndEnd(WindowOwner& owner);

}  // namespace modHelp
