#pragma once

// What the program sets up on its application object before start-up: its names, icon and
// style, and the guards against a screen-reader client or another program destroying a window.
void SetUpApplication();
