#pragma once

#include "toolkit/application_toolkit.h"

#include <memory>

namespace forms::qt {

// The Qt toolkit's part of the application object: the QApplication, made here from the
// process's arguments (which it keeps a reference to, so `argc` must outlive it), with
// `programIcon`, the program icon as XPM data, as every window's icon at each size of the
// Windows program's icon (program_icon.h).
std::unique_ptr<ApplicationToolkit> makeApplicationToolkit(int &argc, char **argv,
                                                           const char *const programIcon[]);

} // namespace forms::qt
