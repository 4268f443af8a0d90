// What only the Windows window has, checked against a started dentaku.exe beside the shared
// scenarios: the controls' names as the accessibility interface reads them, the icon, the taskbar
// entry, the layout at other screen resolutions, the decimal symbol changed while it runs, the
// display's announcements, and what code of others does from outside: the UI thread's x87
// control word changed, a clipboard of 64 MB pasted.
#pragma once

#include <string>
#include <vector>

struct CheckContext {
    std::wstring program;
    std::wstring layout; // the form's stored layout (ui/TFORM1.json)
    // Under Wine: the file the driver's error output goes to, where Wine writes the traces of
    // the programs it starts; empty when unknown.
    std::wstring wineTraceFile;
    // The one case of the screen resolutions to run, on the screen the driver was started on
    // (a screen of the case's size made for it); -1: every case.
    int screenCase = -1;
};

// The names of the checks, in the order they run.
std::vector<std::string> windowCheckNames();
// Runs one check; returns its failure message, empty when it passed or when the system cannot
// show what it checks (`cannotShow` then says why).
std::string runWindowCheck(const std::string &name, const CheckContext &context,
                           std::string &cannotShow);
