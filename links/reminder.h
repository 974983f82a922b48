#pragma once

class WindowOwner;

namespace modHelp {

// At start-up, before the main window shows: the first start-up records the day; a start-up more
// than 14 days away from the recorded day asks whether to look for an update, records the day
// whatever the answer, and opens the download page on Yes.
void ShowUpdateReminder(WindowOwner& owner);

// Once per run, after the main window shows: one of its two promotional labels, chosen at random
// with equal odds, is brought to the front.
void CoBrand_Randomize(WindowOwner& owner);

}  // namespace modHelp
