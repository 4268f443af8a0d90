// Which of the system's message-box icons a control shows, told by its pixels on the screen: an
// icon handle of another process means nothing in this one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// "error", "warning", "information", "question", or "an unknown picture".
std::string shownSystemIcon(HWND iconControl);
// The icon drawn at that size on that background, as 0xRRGGBB pixels row by row; empty when it
// cannot be drawn (no icon, or one this process cannot reach).
std::vector<DWORD> drawnIconPixels(HICON icon, int width, int height, COLORREF background);
