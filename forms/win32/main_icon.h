#pragma once

#include <windows.h>

namespace forms::win32 {

// The program's icon resource MAINICON at the system's large and small icon sizes; null when the
// program has none.
HICON mainIcon(bool small);

} // namespace forms::win32
