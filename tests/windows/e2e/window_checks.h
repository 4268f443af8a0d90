// What only the Windows window has, checked against a started dentaku.exe beside the shared
// scenarios: the controls' names as the accessibility interface reads them, the icon, the taskbar
// entry, the layout at other screen resolutions, and the decimal symbol changed while it runs.
#pragma once

#include <string>
#include <vector>

struct CheckContext {
    std::wstring program;
    std::wstring layout; // the form's stored layout (ui/TFORM1.json)
};

// The names of the checks, in the order they run.
std::vector<std::string> windowCheckNames();
// Runs one check; returns its failure message, empty when it passed.
std::string runWindowCheck(const std::string &name, const CheckContext &context);
