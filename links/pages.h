#pragma once

namespace platform {
class Platform;
}

// The maker's web pages. Each routine hands the page's address to the default browser and returns
// at once; a page that cannot be opened says nothing.
namespace modHelp {

void OpenHomePage(platform::Platform& platform);
void OpenHelpPage(platform::Platform& platform);
void OpenDownloadPage(platform::Platform& platform);
void OpenDonatePage(platform::Platform& platform);
void OpenCoBrandPage(platform::Platform& platform);
void OpenFullBrandPage(platform::Platform& platform);

}  // namespace modHelp
