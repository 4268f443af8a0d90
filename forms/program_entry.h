#pragma once

namespace forms {

// The program's entry function, defined by the program itself (app/), not by the window layer.
// The layer's start-up code (forms/qt: main; forms/win32: WinMain) resets the floating-point
// unit, makes the application object, calls this, and ends the process with its result. The
// program takes no arguments: the show command of its start is the application object's.
int ProgramEntry();

// The program icon MAINICON as XPM data, defined by the program beside ProgramEntry: the Qt
// layer's start-up code hands it to the application object. The Win32 layer uses the icon
// resource MAINICON instead.
const char *const *ProgramIcon();

} // namespace forms
