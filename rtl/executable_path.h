#pragma once

#include "ansi_string.h"

#include <string>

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

// The same path in the system's own encoding, for when the code page cannot be opened: on POSIX
// systems the file system's bytes, on Windows the system's ANSI code page. Empty when the system
// does not report it.
std::string systemExecutablePath();

} // namespace rtl
