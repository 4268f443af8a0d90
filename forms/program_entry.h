#pragma once

namespace forms {

// The four arguments a Windows program's entry gets, as neutral types. The Win32 layer passes
// WinMain's own; the Qt layer has no such arguments and passes null handles, an empty command
// line and SW_SHOWDEFAULT (10): on Linux the application object reads the show command's
// stand-in, DENTAKU_SHOWCMD, itself. The program reads none of them.
struct EntryArguments {
    void *instance = nullptr;         // the program's module (HINSTANCE)
    void *previousInstance = nullptr; // always null
    const char *commandLine = "";     // not read: the program takes no arguments
    int showCommand = 10;             // SW_* value
};

// The program's entry function, defined by the program itself (app/), not by the window layer.
// The layer's start-up code (forms/qt: main; forms/win32: WinMain) resets the floating-point
// unit, makes the application object, calls this, and ends the process with its result.
int ProgramEntry(const EntryArguments &arguments);

// The program icon MAINICON as XPM data, defined by the program beside ProgramEntry: the Qt
// layer's start-up code hands it to the application object. The Win32 layer uses the icon
// resource MAINICON instead.
const char *const *ProgramIcon();

} // namespace forms
