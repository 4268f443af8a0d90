#pragma once

#include "ansi_string.h"

namespace rtl {

// The separator of the folders in a path on this system.
#ifdef _WIN32
inline constexpr char pathSeparator = '\\';
#else
inline constexpr char pathSeparator = '/';
#endif

// The running program's executable path in the code page: on Windows the module's file name,
// on POSIX systems the target of /proc/self/exe. Empty when the system does not report it.
AnsiString executablePath();

} // namespace rtl
