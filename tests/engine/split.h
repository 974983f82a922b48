#pragma once

#include <string_view>
#include <vector>

// The pieces of `text` between occurrences of `separator` (one piece when there is none).
inline std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at - start));
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return out;
}
