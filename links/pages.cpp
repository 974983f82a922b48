/*
 * Each public routine maps to one engine::Page. The shared helper asks the engine for that page's
 * address, turns it into a QUrl, and hands it to the platform's openAddress.
 */
#include "links/pages.h"

#include <QUrl>

#include "app/ui.h"
#include "engine/pages.h"
#include "platform/platform.h"

namespace modHelp {

namespace {

void open(platform::Platform& platform, engine::Page page) {
    // StrictMode makes QUrl refuse a malformed address and leave the URL invalid, instead of
    // repairing it. What openAddress does with an invalid URL is up to the platform.
    platform.openAddress(QUrl(ui::qs(engine::PageAddress(page)), QUrl::StrictMode));
}

}  // namespace

void OpenHomePage(platform::Platform& platform) { open(platform, engine::Page::Home); }
void OpenHelpPage(platform::Platform& platform) { open(platform, engine::Page::Help); }
void OpenDownloadPage(platform::Platform& platform) { open(platform, engine::Page::Download); }
void OpenDonatePage(platform::Platform& platform) { open(platform, engine::Page::Donate); }
void OpenCoBrandPage(platform::Platform& platform) { open(platform, engine::Page::CoBrand); }
void OpenFullBrandPage(platform::Platform& platform) { open(platform, engine::Page::FullBrand); }

}  // namespace modHelp
