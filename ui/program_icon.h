#pragma once

#include "forms/program_entry.h"

#include <span>

namespace ui {

// The program icon MAINICON at each size of the Windows program's icon (16 to 256 px), made at
// build time from its one picture, ui/MAINICON.xpm, by packaging/icons/render_icons.py, the
// rule the desktop and Windows icons are made by: compiled into the program, it becomes the
// window's icon without decoding or scaling anything at start.
std::span<const forms::IconPicture> programIcon();

} // namespace ui
