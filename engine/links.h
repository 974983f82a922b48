#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A web address found in a text, by position and length in characters.
struct FoundLink {
    std::size_t start;
    std::size_t length;
};

// The web addresses in a text: those beginning "http://", "https://", "mailto:" or "www." (in
// any case), at the start of a word. An address runs to the next space, control character,
// quote or angle bracket; punctuation that ends a sentence after it is not part of it, nor is a
// closing bracket it did not open. Other schemes ("file:", "javascript:", ...) are plain text.
std::vector<FoundLink> FindLinks(std::u32string_view text);

// What opening a link hands to the browser: an "http", "https" or "mailto" address as it stands,
// a "www." address with "http://" in front. Anything else is never opened.
std::optional<std::u32string> LinkTarget(std::u32string_view linkText);

}  // namespace engine
