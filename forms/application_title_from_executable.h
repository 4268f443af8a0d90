#pragma once

#include "rtl/ansi_string.h"

#include <string>

namespace forms {

// The running program's executable path as the system reports it (/proc/self/exe), in the
// file system's encoding; empty when it cannot be read.
std::string executablePath();

// The application title of the running program: from its executable's path in the code page,
// with "/" as the separator. Empty when the path cannot be read.
rtl::AnsiString applicationTitleFromExecutable();

} // namespace forms
