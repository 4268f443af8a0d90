#pragma once

namespace forms {

// Chooses the toolkit's platform before the application object is made. On a Wayland session
// the program runs through XWayland, as an X11 client: only there can a window ask for its
// stored place, and it gets the desktop's own frame. A platform the user chose
// (QT_QPA_PLATFORM) is kept; a Wayland session without XWayland (no DISPLAY) gets native
// Wayland rather than no window at all. Anywhere else nothing is changed.
void choosePlatform();

} // namespace forms
