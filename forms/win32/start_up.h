#pragma once

#include <windows.h>

namespace forms::win32 {

class ApplicationWindow;

// What WinMain was given, for the application object: the show command decides how the main
// window first appears.
void setStartShowCommand(int showCommand);
int startShowCommand();

// The application object's window, which owns the forms; null when there is none.
void setApplicationWindow(ApplicationWindow *window);
ApplicationWindow *applicationWindow();

// The program's icon resource MAINICON at the system's large and small icon sizes; null when the
// program has none.
HICON programIcon(bool small);

} // namespace forms::win32
