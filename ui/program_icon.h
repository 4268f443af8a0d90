#pragma once

namespace ui {

// The program icon MAINICON, one 32 × 32 picture in 16 colours, as XPM data compiled into the
// program: it becomes a picture without any image reader or plugin.
const char *const *programIcon();

} // namespace ui
