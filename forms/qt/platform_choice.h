#pragma once

namespace forms {

// The variables that tell which kind of desktop session the program starts in: null for one
// that is not set.
struct SessionVariables {
    const char *platform = nullptr;       // QT_QPA_PLATFORM: the user's own choice
    const char *waylandDisplay = nullptr; // WAYLAND_DISPLAY
    const char *sessionType = nullptr;    // XDG_SESSION_TYPE
    const char *display = nullptr;        // DISPLAY: XWayland's, on a Wayland session
};

// The toolkit's platform for a session, chosen before the application object is made, or null
// to leave the choice to the toolkit. On a Wayland session the program runs through XWayland,
// as an X11 client ("xcb"): only there can a window ask for its stored place, and it gets the
// desktop's own frame. A platform the user chose is kept; a Wayland session without XWayland
// (no DISPLAY) gets native Wayland ("wayland") rather than no window at all. A variable set
// empty counts as not set.
const char *platformChoice(const SessionVariables &session);

} // namespace forms
