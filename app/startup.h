#pragma once

#include <QString>

class WindowOwner;

// The start-up sequence: the single-instance rule, the random seed, the update reminder, the main
// window, then the choice of the promotional label in front; then `file`, when one is named, is
// opened as the open command would open it.
// When another copy is running, this copy says so and ends without showing a window; with a file,
// it hands the file to that copy instead and ends without a word, unless that copy cannot be
// reached.
void StartUp(WindowOwner& owner, const QString& file = QString());
