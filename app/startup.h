#pragma once

class WindowOwner;

// The start-up sequence: the single-instance rule, the random seed, then the main window.
// When another copy is running, this copy says so and ends without showing a window.
void StartUp(WindowOwner& owner);
