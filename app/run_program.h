#pragma once

#include "forms/TApplication.h"

// The entry function's steps with `MainForm` as the main window's class, once the window layer
// has made the application object: the main window, the event loop, and the error box for an
// error raised outside any event, such as a layout that cannot be read, or for a code page
// missing at start, before any window opens. Returns the exit code, 0.
template <class MainForm> int runProgram(MainForm *&reference)
{
    if (Application->ReportStartError())
        return 0;
    try {
        Application->CreateForm(reference);
        Application->Run();
    } catch (...) {
        Application->ShowCaughtException();
    }
    return 0;
}
