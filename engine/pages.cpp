/*
 * Maps each Page to its query key and builds the page's address from the site URL, so page
 * addresses differ only in their key.
 */
#include "engine/pages.h"

#include "engine/messages.h"

namespace engine {

std::string_view PageKey(Page page) {
    switch (page) {
        case Page::Home:
            return "home-page";
        case Page::Help:
            return "help-web-page";
        case Page::Download:
            return "download-web-page";
        case Page::Donate:
            return "donate";
        case Page::CoBrand:
            return "co-brand";
        case Page::FullBrand:
            return "fully-branded";
    }
    // Reached only for a value outside the enumerators, such as an integer cast to Page; it falls
    // back to the home page's key.
    return "home-page";
}

std::string PageAddress(Page page) {
    std::string address(kSiteUrl);
    address += "/kelvaro-free-velmora/ssd.php?page=";
    address += PageKey(page);
    return address;
}

}  // namespace engine
