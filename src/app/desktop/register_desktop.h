#pragma once

// Makes the SDL2 window the backend of windowed runs, adds the script commands `shot PATH` (a
// PNG of the window), `mic LEVEL` (a microphone level as if heard) and `pad ...` (a game
// controller), and lets the desktop's microphone drive voice play. Call before the run.
void RegisterDesktop();
