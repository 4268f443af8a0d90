#pragma once

#include "forms/program_entry.h"
#include "toolkit/application_toolkit.h"

#include <memory>
#include <span>

namespace forms::qt {

// The Qt toolkit's part of the application object: the QApplication, made here from the
// process's arguments (which it keeps a reference to, so `argc` must outlive it), with
// `programIcon`, the program icon's pictures (forms::ProgramIcon), as every window's icon.
std::unique_ptr<ApplicationToolkit>
makeApplicationToolkit(int &argc, char **argv, std::span<const IconPicture> programIcon);

} // namespace forms::qt
