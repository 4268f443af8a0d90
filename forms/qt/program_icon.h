#pragma once

#include <QIcon>

namespace forms::qt {

// The sizes of the program's icon in pixels: those of the Windows program's icon resource, which
// packaging/icons/render_icons.py makes from the same picture by the same rule.
inline constexpr int programIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The program icon, given as XPM data (a square picture whose pixels are opaque or transparent),
// at each of programIconSizes: each pixel of a size is the average of the picture's pixels by
// the area of it they cover, so a whole multiple repeats every pixel and a smaller size keeps
// the outline with partly transparent edges. Integer arithmetic throughout, rounded to nearest,
// as the Windows icon is made: the same pictures bit for bit.
QIcon programIconAtEverySize(const char *const xpm[]);

} // namespace forms::qt
