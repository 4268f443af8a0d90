// Which of the system's message-box icons a control shows, told by its pixels on the screen: an
// icon handle of another process means nothing in this one.
#pragma once

#include <windows.h>

#include <string>

// "error", "warning", "information", "question", or "an unknown picture".
std::string shownSystemIcon(HWND iconControl);
