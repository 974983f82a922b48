#pragma once

class WindowOwner;

// The start-up sequence: the single-instance rule, the random seed, the update reminder, the main
// window, then the choice of the promotional label in front.
// When another copy is running, this copy says so and ends without showing a window.
void StartUp(WindowOwner& owner);
