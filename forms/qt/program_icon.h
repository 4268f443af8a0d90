#pragma once

#include "forms/program_entry.h"

#include <QIcon>

#include <span>

namespace forms::qt {

// The program icon made of `pictures` (forms::ProgramIcon), one size each, as they are: the
// pixels are not copied, decoded or scaled, and the window's icon property carries them with
// their straight alpha.
QIcon programIconOf(std::span<const IconPicture> pictures);

} // namespace forms::qt
