#pragma once

#include <QString>

class WindowOwner;
namespace platform {
class Platform;
}

// The routines every window shares: the reading file's character shift, the program's end, the
// maker's pages, the update reminder and the promotional label shown at start-up.
namespace modHelp {

// The character shift of reading files and of the stored reminder date: every character code of
// the 8-bit code page raised (or lowered) by 85; a character that would leave the code page, or
// has no place in it, is left out.
QString EncodeText(const QString& text);
QString DecodeText(const QString& text);

// Unloads every loaded window, then ends the program. The only way the program ends.
void UnloadAllAndEnd(WindowOwner& owner);

// The maker's web pages. Each routine hands the page's address to the default browser and returns
// at once; a page that cannot be opened says nothing.
void OpenHomePage(platform::Platform& platform);
void OpenHelpPage(platform::Platform& platform);
void OpenDownloadPage(platform::Platform& platform);
void OpenDonatePage(platform::Platform& platform);
void OpenCoBrandPage(platform::Platform& platform);
void OpenFullBrandPage(platform::Platform& platform);

// At start-up, before the main window shows: the first start-up records the day; a start-up more
// than 14 days away from the recorded day asks whether to look for an update, records the day
// whatever the answer, and opens the download page on Yes.
void ShowUpdateReminder(WindowOwner& owner);

// Once per run, after the main window shows: one of its two promotional labels, chosen at random
// with equal odds, is brought to the front.
void CoBrand_Randomize(WindowOwner& owner);

}  // namespace modHelp
