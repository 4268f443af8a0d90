#pragma once

#include "rtl/ansi_string.h"

namespace forms {

// The application title of the running program: its executable's path as the system reports
// it (/proc/self/exe), in the code page, with "/" as the separator. Empty when the path cannot
// be read.
rtl::AnsiString applicationTitleFromExecutable();

} // namespace forms
