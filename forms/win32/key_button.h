#pragma once

#include <windows.h>

namespace forms::win32 {

// Gives a standard BUTTON control the keys' rules: while it has the focus it is drawn as the
// default button (Enter, which the window's dialog keys handle, clicks it), and characters
// typed on it do nothing. Space still presses it, as it does any push button.
void makeKey(HWND button);

} // namespace forms::win32
