#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The 8-bit code page of the systems on which reading files are made (Windows-1252). Every byte
// stands for one character: the five bytes the code page leaves undefined stand for the control
// characters of the same number, as on those systems, so bytes and characters map one to one.
char32_t CodePageCharacter(unsigned char byte);
// The byte of a character, or nothing when the code page has no byte for it.
std::optional<unsigned char> CodePageByte(char32_t c);

// Whole texts: a character with no byte is left out.
std::string ToCodePage(std::u32string_view text);
std::u32string FromCodePage(std::string_view bytes);

}  // namespace engine
