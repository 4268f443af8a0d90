#pragma once

#include "forms/program_entry.h"

#include <windows.h>

#include <functional>

namespace forms::win32 {

// The Win32 layer's start-up, with WinMain's show command: resets the floating-point unit,
// makes the application object with the show command, and returns what `entry` returns. The
// command line is not read: the program takes no arguments.
int startProgram(int showCommand, const std::function<int()> &entry);

} // namespace forms::win32
