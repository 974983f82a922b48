#pragma once

#include <string>
#include <string_view>

namespace engine {

// The maker's pages that the program links to. Every page is the same script on the maker's
// site, chosen by its key.
enum class Page { Home, Help, Download, Donate, CoBrand, FullBrand };

std::string_view PageKey(Page page);
// The page's address: the site, "/kelvaro-free-velmora/ssd.php?page=" and the key.
std::string PageAddress(Page page);

}  // namespace engine
