#pragma once

// The script command `pad N connect|disconnect` and `pad N press|release BUTTON`: a virtual
// controller in slot N (0-3) is connected, removed, or has the button BUTTON (SDL's name of it:
// a, start, back ...) pressed or released, through SDL as a real controller would be.
void RegisterPadCommand();
